#pragma once

#include "game/goods/Container.h"

namespace game {

/// What a serving tray carries.
class TrayContainer : public Container {
public:
    TrayContainer() : Container(ContainerType::Tray) {}

private:
    Product& CreateProductObject(engine::Vec3 productPosition, engine::Vec3 localEulerAngles) override;
};

} // namespace game
