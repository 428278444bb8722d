/*
 * Does what a player does with the crosshair and the interact button: walks up to things, aims,
 * holds the button and checks that the game reacted. Target() and Use() carry most of the other
 * methods, which add the condition that tells when their own step is done. A box must be in the
 * hand before it can be opened, installed, shelved or sold, and a tool is put back before another
 * is taken. An action that shows no effect in time ends in a Setback, while Strike() tells by its
 * return value whether the customer fell.
 */
#include "playtest/Hands.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "game/club/PCComponent.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"
#include "playtest/Sightlines.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;

// Use() calls Target() in each of its attempts, so one use can aim up to 3 * 3 = 9 times.
constexpr int TRIES = 3;
/// A little over the time between two checks of the crosshair.
constexpr float RAY_CHECK = 0.15f;
/// A little over the time that a box or a tool takes into the hand.
constexpr float INTO_HAND = 0.55f;

} // namespace

Hands::Hands(Session& session) : _session(session), _club(session.GetClub()), _controls(session), _pilot(session) {}

void Hands::Target(const SceneObject& object) {
    // The object may vanish while the player walks and frames pass. The Ref then tests false,
    // which ends the loop before the object is touched again.
    const Ref<const SceneObject> target = object;
    const auto isTargeted = [&] {
        return target && _club.interaction.CurrentInteractable == target->Find<IInteractable>();
    };
    for (int attempt = 0; attempt < TRIES && target; ++attempt) {
        // The first attempt stays where the player is if the object can be aimed at from there.
        // Later ones always walk, since the aim before them did not select it.
        if (attempt > 0 || !_pilot.GetSightlines().AimFrom(_pilot.Position(), object)) {
            _pilot.WalkUpTo(object);
        }
        if (target) {
            _pilot.AimAt(object);
        }
        if (_session.WaitUntil(isTargeted, RAY_CHECK)) {
            return;
        }
    }
    throw Setback(fmt::format("the crosshair does not select {}", target ? target->Name() : "what is gone"));
}

void Hands::Use(const SceneObject& object, const std::function<bool()>& done, float seconds) {
    const Ref<const SceneObject> target = object;
    // Put together beforehand, because the object may be gone by the time it is needed.
    const std::string complaint = fmt::format("using {} does nothing", object.Name());
    for (int attempt = 0; attempt < TRIES && target; ++attempt) {
        Target(object);
        // Asked once more after the hold, for an effect that shows only when the button has been
        // let go.
        if (_controls.Hold(InteractButton(), seconds, done) || done()) {
            return;
        }
        // The button is bound anew only when the target changes.
        _pilot.LookAt(_pilot.Position() + _club.player.Object().Forward() + UP * 4.0f);
        // Gives the crosshair time to notice that it has left the target, so that aiming at it
        // again counts as a change.
        _session.Pass(RAY_CHECK);
    }
    throw Setback(complaint);
}

void Hands::PickUp(const BoxBase& box) {
    Use(box.Object(), [&] { return _club.hand.HasBox(); });
    _session.Pass(INTO_HAND);
}

void Hands::OpenBox() {
    // CanPlace() is taken as the sign of an open box, so calling this again on an open one does
    // nothing.
    if (!_club.hand.CanPlace()) {
        _controls.Tap(_club.buttons._openButton->Object());
        Expect([&] { return _club.hand.CanPlace(); }, 0.2f, "the box does not open");
    }
}

void Hands::Install(const Table& table) {
    OpenBox();
    Use(table.Object(), [&] { return !_club.hand.HasBox(); });
}

void Hands::Shelve(const ShelfContainer& shelf) {
    OpenBox();
    // The hold ends when the hand is empty, the box has run out or the shelf is full. A shelf with
    // room for 12 that has 8 takes 4 from a box of 6, and the hold stops with 2 left inside.
    const auto done = [&] {
        const Container* inside = ProductsIn(_club.hand.Box());
        const ProductData* stocked = shelf.StockedProduct();
        return !_club.hand.HasBox() || (inside && inside->productQuantity == 0) ||
               (stocked && shelf.StockedQuantity() == stocked->Capacity(ContainerType::Shelf));
    };
    Use(shelf.Object(), done, 3);
}

void Hands::Trash() {
    // The box stops being usable before it leaves the hand, so the two are awaited one after the
    // other.
    Use(_club.cart.Object(), [&] { return !_club.hand.HasUsableBox(); });
    Expect([&] { return !_club.hand.HasBox(); }, 4, "the trashed box stays in the hand");
}

void Hands::Throw() {
    for (int attempt = 0; attempt < TRIES && _club.hand.HasBox(); ++attempt) {
        // The button throws once the crosshair has left a target.
        Target(_club.cart.Object());
        // Each attempt starts out facing the cart and looks 120, 240 or 360 degrees round from
        // there, and upwards, so that a target in one direction need not spoil the next try.
        _pilot.LookAt(_pilot.Position() + FromEuler({0, 120 * (attempt + 1), 0}) * _club.player.Object().Forward() +
                      UP * 2.2f);
        _session.Pass(RAY_CHECK);
        // With something under the crosshair the press would go to that instead, so this attempt
        // passes without one.
        if (!_club.interaction.CurrentInteractable) {
            _controls.Tap(InteractButton());
        }
    }
    Expect([&] { return !_club.hand.HasBox(); }, 0.2f, "the box cannot be thrown");
}

void Hands::TakeTray(const ShelfContainer& shelf) {
    Use(shelf.Object(), [&] { return _club.hand.IsTrayBox(); });
}

void Hands::Serve(const CustomerNPC& customer) {
    Use(customer.Object(), [&] { return !_club.hand.HasBox(); });
}

void Hands::Clean(const Table& table) {
    Use(table.Object(), [&] { return !table.HasGarbage(); });
}

void Hands::Sell(const Table& table, ComponentType type) {
    // A component of that type must be installed, as the result is dereferenced directly.
    Target(InstalledIn(table, type)->Object());
    _controls.Tap(_club.buttons._sellButton->Object());
    _controls.Tap(_club.sale._okBtn->Object());
    Expect([&] { return !InstalledIn(table, type); }, 0.2f, "the component is not sold");
}

void Hands::SellBox() {
    OpenBox();
    _controls.Tap(_club.buttons._sellButton->Object());
    _controls.Tap(_club.sale._okBtn->Object());
    Expect([&] { return !_club.hand.HasBox(); }, 0.2f, "the box is not sold");
}

void Hands::TakeTool(const HandInstrumentControllerBase& tool) {
    if (_club.ToolInHand() != &tool) {
        // ToolInHand() looks only at the first object in the hand, so the old tool has to be gone
        // before the new one can be expected there.
        PutToolBack();
        const InstrumentHolder& stand = _club.StandOf(tool);
        Expect([&] { return stand.CanInteract(); }, 1.2f, "the stand is locked");
        Use(stand.Object(), [&] { return _club.ToolInHand() == &tool; });
    }
}

void Hands::PutToolBack() {
    if (const HandInstrumentControllerBase* tool = _club.ToolInHand()) {
        Expect([&] { return _club.StandOf(*tool).CanInteract(); }, 1.2f, "the stand is locked");
        _controls.Tap(_club.buttons._placeButton->Object());
        Expect([&] { return !_club.ToolInHand(); }, 0.2f, "the tool stays in the hand");
    }
}

void Hands::Sweep(const Garbage& litter) {
    // Only gives the broom time to arrive. Whether it did is not tested; a sweep that fails shows
    // in the hold below.
    _session.WaitUntil([&] { return _club.broom.IsInHand(); }, INTO_HAND);
    _pilot.WalkUpTo(litter.Object());
    // Aims without Target(), so nothing checks what the crosshair selects. Only the litter going
    // inactive counts as success.
    _pilot.AimAt(litter.Object());
    _session.Pass(RAY_CHECK);
    if (!_controls.Hold(InteractButton(), 2, [&] { return !litter.Object().IsActive(); })) {
        throw Setback("the litter is not swept away");
    }
}

bool Hands::Strike(const CustomerNPC& customer, float seconds) {
    constexpr float SWINGING_DISTANCE = 2.2f;
    const float deadline = Time::Now() + seconds;
    // Both the pursuit and the swing ask this, so either stops at the death, the disappearance or
    // the deadline.
    const auto isOver = [&] { return customer.IsDead() || !customer.Object().IsActive() || Time::Now() > deadline; };
    while (_pilot.Pursue(customer.Object(), SWINGING_DISTANCE, isOver)) {
        // Pressing on a target would put the bat away, and a wall or a window in between stops the swing.
        const auto isBusy = [&] {
            // Following inside the condition keeps the aim on a moving customer while the button
            // is held.
            _pilot.Follow(customer.Object());
            return isOver() || _club.interaction.CurrentInteractable || IsOutOfSight(customer.Object());
        };
        if (isBusy()) {
            // A frame has to pass here, or the loop would test the same situation again.
            _session.Step();
        } else {
            _controls.Hold(InteractButton(), 0.8f, isBusy);
        }
    }
    _pilot.LetGo();
    return customer.IsDead();
}

bool Hands::IsOutOfSight(const SceneObject& object) const {
    // The line runs from the camera to the middle of the object, so one whose middle is hidden
    // counts as out of sight even if a part of it shows.
    return _club.scene.GetSystem<Physics>().IsSceneryBetween(_club.player._cameraContainer->Position(),
                                                             CentreOf(object), _club.interaction._interactableLayer);
}

void Hands::Expect(const std::function<bool()>& condition, float seconds, std::string_view what) {
    if (!_session.WaitUntil(condition, seconds)) {
        throw Setback(std::string(what));
    }
}

const SceneObject& Hands::InteractButton() const {
    // The same button uses a target, throws a box, sweeps and swings the bat, depending on the
    // crosshair and on what is in the hand.
    return _club.buttons._interactButton->Object();
}

const PCComponent* InstalledIn(const Table& table, ComponentType type) {
    for (const PC::Slot& slot : table.PC().Components()) {
        for (const PCComponent* variant : slot.variants) {
            // A slot has several variants, and the installed one is that whose config the slot
            // names. Null means that no slot of this type has such a variant, which is what Sell()
            // waits for.
            if (slot.type == type && variant->ComponentConfig() == slot.installed) {
                return variant;
            }
        }
    }
    return nullptr;
}

} // namespace playtest
