/*
 * Makes each box or tray from its scene template through the injector, poses it and gives it its
 * data before `CreateBoxChild` uses that data. The overloads that take a scene object only pass on
 * its position and rotation. `OnBoxSpawn` comes last for boxes, so listeners such as
 * `BoxSaveSystem` get one that is posed and has its data.
 */
#include "game/goods/BoxCreator.h"

#include "engine/scene/SceneObject.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/Tray.h"

namespace game {

BoxPcComponent& BoxCreator::CreateBoxPCComponent(const PCComponentConfig* config,
                                                 const engine::SceneObject& cloneTransform) {
    return CreateBoxPCComponent(config, cloneTransform.Position(), cloneTransform.Rotation());
}

BoxPcComponent& BoxCreator::CreateBoxPCComponent(const PCComponentConfig* config, engine::Vec3 position,
                                                 engine::Quat rotation) {
    BoxPcComponent& box = _container->Instantiate(_boxPcComponent);
    box.Object().SetPose(position, rotation);
    // `CreateBoxChild` reads the model's template from this config, so the config must be set
    // first.
    box.PCComponentConfig = config;
    box.CreateBoxChild();
    OnBoxSpawn.Raise(box);
    return box;
}

BoxProducts& BoxCreator::CreateBoxProduct(const ProductData* productData, const engine::SceneObject& cloneTransform) {
    return CreateBoxProduct(productData, cloneTransform.Position(), cloneTransform.Rotation());
}

BoxProducts& BoxCreator::CreateBoxProduct(const ProductData* productData, engine::Vec3 position,
                                          engine::Quat rotation) {
    BoxProducts& box = _container->Instantiate(_boxProduct);
    box.Object().SetPose(position, rotation);
    // Fills the container, from which `CreateBoxChild` then takes the product back into the box.
    box.SetProductData(productData);
    box.CreateBoxChild();
    OnBoxSpawn.Raise(box);
    return box;
}

Tray& BoxCreator::CreateTray(const ProductData* productData, engine::SceneObject& cloneTransform) {
    Tray& tray = _container->Instantiate(_tray);
    tray.ProductData = productData;
    tray.Object().SetParent(&cloneTransform);
    tray.Object().SetPose(cloneTransform.Position(), cloneTransform.Rotation());
    tray.CreateBoxChild();
    return tray;
}

} // namespace game
