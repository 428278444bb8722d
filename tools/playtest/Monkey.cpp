/*
 * Puts disorder into a playtest by running a given job or, instead of it, one random piece of
 * mischief. The mischief either works the screen with extra fingers and keys or sends the player
 * through the club with the same Hands that the jobs use. Its actions overlap on purpose: buttons
 * pressed together, a pause in mid-press, a sale during another press. The choices are drawn from
 * one generator that starts from the session's seed. Setbacks end the action and go no further,
 * except while the club is at stake, when the job runs undisturbed.
 */
#include "playtest/Monkey.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Rectangle.h"
#include "game/club/PCComponent.h"
#include "playtest/Failure.h"
#include "playtest/HeldKey.h"
#include "playtest/Session.h"
#include "playtest/StrayFinger.h"

#include <array>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

// The bounds are read at the moment of the call, so a control that moves afterwards is not
// followed.
Vec2 MiddleOf(const Component& control) {
    return control.Object().Get<Rectangle>().ScreenBounds().Centre();
}

} // namespace

Monkey::Monkey(Session& session, Hands& hands)
    : _session(session), _club(session.GetClub()), _hands(hands), _counter(session, hands),
      _random(RandomGenerator(session.GetOptions().seed).Fork()) {}

// The job runs in 45 of 100 undecided cases and is left out in the rest, so a caller cannot take
// it as done when this returns.
void Monkey::Act(const std::function<void()>& job) {
    // Here the job runs outside the try block, so a setback reaches the caller.
    if (IsClubAtStake(_club)) {
        job();
        return;
    }
    try {
        // Declared ahead of the job so that it lasts as long as the job or the mischief does; when
        // one of them throws, it is destroyed before the handler runs.
        std::optional<StrayFinger> strayFinger;
        if (Chance(50)) {
            strayFinger.emplace(_session, _random);
        }
        if (Chance(45)) {
            job();
        } else {
            MakeMischief();
        }
    } catch (const Distraction&) {
        _hands.GetPilot().LetGo();
    } catch (const Setback&) {
        // Mischief need not succeed.
        _hands.GetPilot().LetGo();
    }
}

void Monkey::MakeMischief() {
    // Repeating an entry raises its odds: a tap on any button and the two-finger mash each have 2
    // chances in 10 here, the others 1 in 10.
    constexpr std::array ON_THE_SCREEN{&Monkey::TapAnyButton,       &Monkey::TapAnyButton, &Monkey::TapAnywhere,
                                       &Monkey::MashWithTwoFingers, &Monkey::Wander,       &Monkey::HoldInteract,
                                       &Monkey::MashWithTwoFingers, &Monkey::Pause,        &Monkey::ChangeSpeed,
                                       &Monkey::PressSaveKey};
    constexpr std::array IN_THE_CLUB{&Monkey::PokeSomething,      &Monkey::PokeSomething, &Monkey::CarryABoxToSomething,
                                     &Monkey::ThrowABoxSomewhere, &Monkey::GoOnASpree,    &Monkey::MeddleWithAComponent,
                                     &Monkey::SwingAtSomeone,     &Monkey::SwingAndTalk,  &Monkey::SellABoxTwiceOver};
    // Walking mischief needs both control of the player and a joystick on the screen, and even
    // then it is chosen only 35 times in 100.
    const bool canWalk = _club.player.HasControl() && _hands.GetControls().Find("Joystick");
    (this->*(canWalk && Chance(35) ? _random.Pick(IN_THE_CLUB) : _random.Pick(ON_THE_SCREEN)))();
}

void Monkey::TapAnyButton() {
    Finger finger(_session, 3);
    finger.Press(AnyButton(_club, _random));
    _session.Wait(_random.Range(0.0f, 0.1f));
    finger.Lift();
    _session.Wait(_random.Range(0.04f, 0.3f));
}

void Monkey::TapAnywhere() {
    Finger finger(_session, 3);
    finger.Press(AnyPoint(_random));
    // This step gives the game a frame with the finger at the first point, so the move makes a
    // drag and not just a tap at the second.
    _session.Step();
    finger.MoveTo(AnyPoint(_random));
    _session.Step();
}

void Monkey::MashWithTwoFingers() {
    std::array fingers{Finger(_session, 3), Finger(_session, 4)};
    // Each move toggles one finger at random, so both may be down at once. The eight waits come to
    // at most 1.2 seconds, and the loop stops early once the club is at stake.
    for (int move = 0; move < 8 && !IsClubAtStake(_club); ++move) {
        Finger& finger = _random.Pick(fingers);
        if (finger.IsDown()) {
            finger.Lift();
        } else {
            finger.Press(AnyButton(_club, _random));
        }
        _session.Wait(_random.Range(0.0f, 0.15f));
    }
}

void Monkey::Wander() {
    constexpr std::array KEYS{Key::W, Key::A, Key::S, Key::D};
    // The key stays down through the tap and the wait, and is released when the function ends.
    const HeldKey key(_session, _random.Pick(KEYS));
    TapAnywhere();
    _session.Wait(_random.Range(0.1f, 1.0f));
}

void Monkey::HoldInteract() {
    // Finger 4, because Wander taps with finger 3 while this one is still down.
    Finger finger(_session, 4);
    finger.Press(MiddleOf(*_club.buttons._interactButton));
    Wander();
}

void Monkey::PokeSomething() {
    // One thing of each kind goes in, so the kinds are equally likely however many there are: with
    // customers about, one of them is picked 1 time in 6. Shelves, stands and shown tables must
    // not be empty.
    std::vector<const SceneObject*> things{&_club.cart.Object(), &_club.admin.Object(),
                                           &_random.Pick(_club.products.shelves)->Object(),
                                           &_random.Pick(_club.stands)->Object()};
    const std::vector<Table*> tables = _club.ShownTables();
    things.push_back(&_random.Pick(tables)->Object());
    if (const std::vector<CustomerNPC*> customers = _club.Customers(); !customers.empty()) {
        things.push_back(&_random.Pick(customers)->Object());
    }
    _hands.Target(*_random.Pick(things));
    PressInteract();
}

// With a box already in the hand, or none in the club, nothing is picked up and the rest goes
// ahead as things stand.
void Monkey::CarryABoxToSomething() {
    SnatchABox();
    if (Chance(70)) {
        _hands.OpenBox();
    }
    if (Chance(40)) {
        // What the cart is still swallowing must be of no use elsewhere.
        _hands.Target(_club.cart.Object());
        PressInteract();
    }
    PokeSomething();
}

void Monkey::ThrowABoxSomewhere() {
    SnatchABox();
    Pilot& pilot = _hands.GetPilot();
    const Vec3 wanted = pilot.Position() + Vec3{_random.Range(-8.0f, 8.0f), 0, _random.Range(-8.0f, 8.0f)};
    const Vec3 direction = FromEuler({_random.Range(-70.0f, 40.0f), _random.Range(0.0f, 360.0f), 0}) * FORWARD;
    // The random spot may be off the walkable mesh; if no position is found near it, the player's
    // own is used.
    const Vec3 place = pilot.GetSightlines().Mesh().NearestPosition(wanted, 10).value_or(pilot.Position());
    // The second point lies 100 metres along the direction, so stopping a metre beside the place
    // turns the view by little more than half a degree.
    pilot.WalkTo(place, place + direction * 100.0f);
    // Up against whatever is there.
    const HeldKey forward(_session, Key::W);
    _session.Wait(_random.Range(0.1f, 1.0f));
    PressInteract();
}

void Monkey::MeddleWithAComponent() {
    std::vector<Table*> tables = _club.ShownTables();
    // Only tables that are free of both customers and garbage are meddled with.
    std::erase_if(tables, [](const Table* table) { return table->IsOccupied || table->HasGarbage(); });
    if (tables.empty()) {
        return;
    }
    const Table& table = *_random.Pick(tables);
    // The slot is drawn from all of the table's slots, so it may be empty, and then nothing
    // happens.
    if (const PCComponent* component = InstalledIn(table, _random.Pick(table.PC().Components()).type)) {
        _hands.Target(component->Object());
        SellAndPress(Chance(50) ? MiddleOf(*_club.buttons._interactButton) : AnyButton(_club, _random));
    }
}

void Monkey::SellABoxTwiceOver() {
    SnatchABox();
    _hands.OpenBox();
    // In the other half of the cases the sale is tried from wherever the player stands.
    if (Chance(50)) {
        const std::vector<Table*> tables = _club.ShownTables();
        _hands.Target(Chance(50) ? _club.cart.Object() : _random.Pick(tables)->Object());
    }
    SellAndPress(MiddleOf(*_club.buttons._interactButton));
}

void Monkey::GoOnASpree() {
    _counter.EnterShop();
    // Two rounds make up to 16 presses and lifts in the shop.
    MashWithTwoFingers();
    MashWithTwoFingers();
}

void Monkey::SwingAtSomeone() {
    if (const std::vector<CustomerNPC*> customers = _club.Customers(); !customers.empty()) {
        const CustomerNPC& victim = *_random.Pick(customers);
        _hands.TakeTool(_club.bat);
        // Strike needs the bat in hand. Six seconds replace the usual 40, and whether the blow
        // landed does not matter here.
        _hands.Strike(victim, 6);
    }
}

void Monkey::SwingAndTalk() {
    const CustomerNPC* victim = _club.WaitingIn("ReservationState");
    if (!victim) {
        return;
    }
    // The swing begins beside the customer, and goes on while a second finger opens the dialogue.
    _hands.TakeTool(_club.bat);
    _hands.Target(victim->Object());
    // Looking well above the customer takes the crosshair off it before the first press; the wait
    // below brings it back.
    _hands.GetPilot().LookAt(victim->Object().Position() + UP * 4.0f);
    _session.Wait(0.15f);
    Finger swinging(_session, 3);
    swinging.Press(MiddleOf(*_club.buttons._interactButton));
    // The condition also steers: each time it is tested, the pilot follows the customer, who may
    // be moving.
    const auto isTargeted = [&] {
        _hands.GetPilot().Follow(victim->Object());
        return _club.interaction.CurrentInteractable != nullptr;
    };
    // The result is not used, so after a second the other finger presses whether or not something
    // is targeted.
    _session.WaitUntil(isTargeted, 1);
    Finger talking(_session, 4);
    talking.Press(MiddleOf(*_club.buttons._interactButton));
    _hands.GetPilot().LetGo();
    _session.Wait(_random.Range(0.2f, 1.0f));
    _hands.GetControls().Tap(_club.reservation._okBtn->Object());
}

void Monkey::Pause() {
    Finger finger(_session, 3);
    finger.Press(AnyButton(_club, _random));
    // Lets the game take in the press first, so that the pause falls while the button is down.
    _session.Step();
    _session.SetPaused(true);
    _session.Wait(0.1f);
    _session.SetPaused(false);
}

void Monkey::ChangeSpeed() {
    // Ten of the 16 characters are 1, so that key is sent in 10 draws of 16.
    constexpr std::string_view KEYS = "111111111123450x";
    _session.Send(TextEvent{_random.Pick(KEYS)});
}

void Monkey::PressSaveKey() {
    const HeldKey key(_session, Key::F10);
    // Without this step the key would go down and up again with no frame in between.
    _session.Step();
}

void Monkey::SnatchABox() {
    if (const std::vector<BoxBase*> boxes = _club.Boxes(); !_club.hand.HasBox() && !boxes.empty()) {
        _hands.Use(_random.Pick(boxes)->Object(), [&] { return _club.hand.HasBox(); });
    }
}

void Monkey::SellAndPress(Vec2 point) {
    Finger selling(_session, 3);
    selling.Press(MiddleOf(*_club.buttons._sellButton));
    _session.Step();
    // The second finger comes down before the first lifts, so the sale is released while another
    // press is already under way.
    Finger other(_session, 4);
    other.Press(point);
    selling.Lift();
    // Taking a component off its table needs a long press.
    _session.Pass(Chance(50) ? 1.2f : 0.1f);
    other.Lift();
    // Tapped last, once both fingers have been lifted.
    _hands.GetControls().Tap(_club.sale._okBtn->Object());
}

void Monkey::PressInteract() {
    Finger finger(_session, 4);
    finger.Press(MiddleOf(*_club.buttons._interactButton));
    _session.Wait(_random.Range(0.02f, 0.4f));
}

} // namespace playtest
