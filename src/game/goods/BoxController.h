#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace game {

class AudioManager;
class BoxBase;
class MoneyManager;
class PCComponentConfig;
class ProductData;
class SellView;
class UIButtonsManager;

/// The player's box hand. Its object is the point in front of the camera where a carried box sits.
class BoxController : public engine::Component {
public:
    /// Seconds that a box takes to open or close, and to shrink away.
    static constexpr float OPEN_DURATION = 0.25f;
    static constexpr float DESTROY_DURATION = 0.25f;

    // Set by the scene.
    engine::AudioClip _boxOpenSound;
    engine::AudioClip _boxCloseSound;
    engine::AudioClip _boxTakeSound;
    engine::AudioClip _boxThrowSound;

    engine::Event<> OnBoxOpen;
    engine::Event<> OnBoxClose;
    engine::Event<> OnBoxThrow;
    engine::Event<> OnBoxPlace;
    engine::Event<> OnBoxDestroy;
    engine::Event<> OnPcComponentSale;

    void Construct(UIButtonsManager& buttonsManager, MoneyManager& moneyManager, SellView& sellView,
                   AudioManager& audioManager);

    /// The carried box, or none. A trashed box counts until it has vanished in the cart.
    BoxBase* Box() const { return _box; }
    bool HasBox() const { return _box != nullptr; }
    bool IsPcComponentBox() const;
    bool IsProductBox() const;
    bool IsTrayBox() const;
    /// A box is carried that is not used up.
    bool HasUsableBox() const;
    /// A usable box is carried, and it is open.
    bool CanPlace() const;
    const PCComponentConfig* PcComponentConfig() const { return _pcComponentConfig; }
    const game::ProductData* ProductData() const { return _productData; }

    void InitBoxConfig(BoxBase& box);
    /// Without `isBox` a closed box gets no Open button.
    void TakeObj(BoxBase& boxBase, bool isBox);
    void Open();
    void Close();
    /// Asks the player to confirm the sale of the carried component.
    void TrySell();
    void Sell();
    void DestroyBox();
    void Reset();
    /// The carried box has been used up.
    void Place();
    void Throw(bool clickDown);

    /// Takes the actions of a carried box off the context buttons.
    void RemoveButtons();

private:
    void OfferOpen();
    void OfferClose();
    void OfferSell();
    bool IsSellable() const;

    engine::Ref<UIButtonsManager> _buttonsManager;
    engine::Ref<MoneyManager> _moneyManager;
    engine::Ref<SellView> _sellView;
    engine::Ref<AudioManager> _audioManager;

    engine::Ref<BoxBase> _box;
    const PCComponentConfig* _pcComponentConfig = nullptr;
    const game::ProductData* _productData = nullptr;
    int _previousLayer = 0;
};

} // namespace game
