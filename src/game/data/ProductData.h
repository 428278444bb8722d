#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/data/DataAsset.h"

#include <span>
#include <vector>

namespace game {

class Product;

/// Selects one of a product's three slot layouts.
enum class ContainerType { Box, Shelf, Tray };

/// A drink or a snack that the club sells.
class ProductData : public DataAsset {
public:
    enum class ProductType { Drink, Snake };

    // Set by the catalogue.
    std::string _productNameKey;
    std::string _descriptionInfoKey;
    /// Dollars for a whole box.
    float _boxPrice = 0;
    /// The markup on the cost of one product, from 20 to 500.
    float _profitPercentage = 0;
    engine::Template<Product> _productTemplate;
    engine::Sprite _productSprite;
    engine::Sprite _productIconType;
    ProductType _productType = ProductType::Drink;
    // The positions give a container's capacity. A slot with a zero or no angle takes the template's own rotation.
    std::vector<engine::Vec3> _boxPositions;
    std::vector<engine::Vec3> _boxEulerAngle;
    std::vector<engine::Vec3> _shelfPositions;
    std::vector<engine::Vec3> _shelfEulerAngle;
    std::vector<engine::Vec3> _trayPositions;
    std::vector<engine::Vec3> _trayEulerAngle;
    /// The shop lists lower levels first.
    int _licenseLevel = 1;

    std::string ProductName() const;
    std::string DescriptionInfo() const;
    float BoxPrice() const { return _boxPrice; }
    int LicenseLevel() const { return _licenseLevel; }
    ProductType productType() const { return _productType; }
    const engine::Template<Product>& ProductTemplate() const { return _productTemplate; }
    const engine::Sprite& ProductSprite() const { return _productSprite; }
    const engine::Sprite& ProductIconType() const { return _productIconType; }

    std::span<const engine::Vec3> Positions(ContainerType type) const;
    std::span<const engine::Vec3> EulerAngles(ContainerType type) const;
    /// How many fit into a container of that type.
    int Capacity(ContainerType type) const { return static_cast<int>(Positions(type).size()); }

    /// Dollars that a customer pays for one, in tenths.
    float GetSellingPrice() const;
};

} // namespace game
