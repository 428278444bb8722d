#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/club/PC.h"
#include "game/data/IInteractable.h"

namespace engine {
class BoxCollider;
class ClipPlayer;
class Outline;
} // namespace engine

namespace game {

class AudioManager;
class BoxController;
class CustomerNPC;
class ProductData;
class UIButtonsManager;

/// One customer's place: a desk with a PC, which the player builds, serves at and cleans. Its object carries a box
/// collider, an outline and a clip player whose default clip is the cleaning.
class Table : public engine::Component, public IInteractable {
public:
    // Set by the scene.
    game::PC _pc;
    /// A served product stands under it.
    engine::Ref<engine::SceneObject> _productParent;
    engine::Ref<engine::SceneObject> _garbage;
    engine::Ref<engine::SceneObject> _npcPos;
    engine::Sprite _cleaningIcon;
    engine::Ref<engine::SceneObject> _cleaningCanvas;
    engine::AudioClip _boxPlaceSound;
    engine::AudioClip _productPlaceSound;
    engine::AudioClip _cleaningSound;

    /// From the reservation until the customer stands up.
    bool IsOccupied = false;
    bool CanShowCleaningSignal = true;

    engine::Event<Table&> OnPcStartedWorking;
    engine::Event<Table&> OnPcComponentPlaced;
    engine::Event<Table&> OnCleaningStarted;

    void Construct(BoxController& boxController, MessageManager& messageManager, UIButtonsManager& buttonsManager,
                   AudioManager& audioManager);

    game::PC& PC() { return _pc; }
    const game::PC& PC() const { return _pc; }
    /// The customer's seat.
    engine::SceneObject& NpcPos() const { return *_npcPos; }
    /// From 1; 0 until the table manager has given it.
    int TableNumber() const { return _tableNumber; }
    void SetTableNumber(int number) { _tableNumber = number; }
    bool HasGarbage() const { return _hasGarbage; }

    void Interact() override;
    void OnRay(bool isRay) override;
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    std::string_view NameType() const override { return "Table"; }

    void EnterClient(CustomerNPC* customer);
    /// Leaves the table dirty.
    void ExitClient(CustomerNPC* customer);
    /// Serves the product of the carried tray.
    void AddProduct(const ProductData* productData);
    void ShowCleaningSignal();

    /// The collider while an open box is in the hand, and while the table is dirty.
    static constexpr engine::Vec3 _colBigPos{0, 1.1f, -0.2f};
    static constexpr engine::Vec3 _colBigSize{1.8f, 2.3f, 0.8f};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPcReady();
    bool IsComponentOffered() const;
    void InstallCarriedComponent();
    void BecomeDirty();
    engine::Routine Clean();
    void ShowProduct(const ProductData& product);
    void ClearProduct();
    void EnlargeCollider();
    void RestoreCollider();

    engine::Ref<AudioManager> _audioManager;
    engine::Ref<MessageManager> _messageManager;
    engine::Ref<BoxController> _boxController;
    engine::Ref<UIButtonsManager> _buttonsManager;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::Outline> _outline;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SceneObject> _productObj;
    engine::Vec3 _colStartPos{0};
    engine::Vec3 _colStartSize{0};
    int _tableNumber = 0;
    bool _hasGarbage = false;
    bool _canInteract = true;
};

} // namespace game
