#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class BoxBase;
class BoxPcComponent;
class BoxProducts;
class PCComponentConfig;
class ProductData;
class Tray;

/// The one place where boxes and trays come into being.
class BoxCreator : public engine::Component {
public:
    /// Raised for every new box, but not for trays.
    static inline engine::Event<BoxBase&> OnBoxSpawn;

    // Set by the scene.
    engine::Template<BoxPcComponent> _boxPcComponent;
    engine::Template<BoxProducts> _boxProduct;
    engine::Template<Tray> _tray;

    void Construct(engine::Injector& container) { _container = &container; }

    BoxPcComponent& CreateBoxPCComponent(const PCComponentConfig* config, const engine::SceneObject& cloneTransform);
    BoxPcComponent& CreateBoxPCComponent(const PCComponentConfig* config, engine::Vec3 position, engine::Quat rotation);
    BoxProducts& CreateBoxProduct(const ProductData* productData, const engine::SceneObject& cloneTransform);
    BoxProducts& CreateBoxProduct(const ProductData* productData, engine::Vec3 position, engine::Quat rotation);
    /// An empty tray under `cloneTransform`.
    Tray& CreateTray(const ProductData* productData, engine::SceneObject& cloneTransform);

private:
    engine::Injector* _container = nullptr;
};

} // namespace game
