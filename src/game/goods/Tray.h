#pragma once

#include "game/goods/BoxBase.h"

namespace game {

class ProductData;
class TrayContainer;

/// One product on its way from a shelf to a customer. It exists only in the hand.
class Tray : public BoxBase {
public:
    const game::ProductData* ProductData = nullptr;

    // Set by the scene.
    engine::Ref<TrayContainer> Contanier;

    void CreateBoxChild() override {}
    void Open(float /*openDuration*/) override { _isOpen = true; }
    void Close(float /*closeDuration*/) override {}
    void OnRay(bool isRay) override;
    std::string_view NameType() const override { return "Tray"; }
};

} // namespace game
