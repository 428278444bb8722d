/*
 * Gives a product's translated texts, its slot layout for a container type, and the price of a
 * single item, derived from that of a box.
 */
#include "game/data/ProductData.h"

#include "game/core/Rounding.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

std::string ProductData::ProductName() const {
    return LocalizationManager::GetTranslate(_productNameKey);
}

std::string ProductData::DescriptionInfo() const {
    return LocalizationManager::GetTranslate(_descriptionInfoKey);
}

std::span<const engine::Vec3> ProductData::Positions(ContainerType type) const {
    switch (type) {
    case ContainerType::Box:
        return _boxPositions;
    case ContainerType::Shelf:
        return _shelfPositions;
    case ContainerType::Tray:
        return _trayPositions;
    }
    // Reached only by a value outside the enum; Capacity is then 0.
    return {};
}

std::span<const engine::Vec3> ProductData::EulerAngles(ContainerType type) const {
    switch (type) {
    case ContainerType::Box:
        return _boxEulerAngle;
    case ContainerType::Shelf:
        return _shelfEulerAngle;
    case ContainerType::Tray:
        return _trayEulerAngle;
    }
    return {};
}

float ProductData::GetSellingPrice() const {
    // A box at 24 dollars with 12 positions costs 2 a piece; a markup of 50 makes that 2 + 1 = 3.
    // The box layout must not be empty, since its size is the divisor.
    const float unit = _boxPrice / static_cast<float>(_boxPositions.size());
    return RoundToTenths(unit + unit * _profitPercentage / 100);
}

} // namespace game
