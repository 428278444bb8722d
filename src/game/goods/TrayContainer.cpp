/*
 * Creates a product's object and, in a container of type Tray, slots it under the container's own
 * object.
 */
#include "game/goods/TrayContainer.h"

namespace game {

Product& TrayContainer::CreateProductObject(engine::Vec3 productPosition, engine::Vec3 localEulerAngles) {
    Product& product = InstantiateProduct();
    if (type == ContainerType::Tray) {
        PutInSlot(product, Object(), productPosition, localEulerAngles);
    }
    return product;
}

} // namespace game
