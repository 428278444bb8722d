#include "playtest/Monkey.h"

#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiQueries.h"
#include "game/club/PCComponent.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

namespace playtest {

using namespace engine;
using namespace game;

Monkey::Monkey(Session& session, Hands& hands)
    : _session(session), _club(session.GetClub()), _hands(hands), _counter(session, hands),
      _random(RandomGenerator(session.GetOptions().seed).Fork()) {}

void Monkey::MakeMischief() {
    constexpr std::array MISCHIEF{&Monkey::TapAnyButton,
                                  &Monkey::TapAnyButton,
                                  &Monkey::TapAnyButton,
                                  &Monkey::TapAnywhere,
                                  &Monkey::MashWithTwoFingers,
                                  &Monkey::MashWithTwoFingers,
                                  &Monkey::Wander,
                                  &Monkey::HoldInteract,
                                  &Monkey::PokeSomething,
                                  &Monkey::PokeSomething,
                                  &Monkey::ThrowABox,
                                  &Monkey::MeddleWithAComponent,
                                  &Monkey::SwingAtSomeone,
                                  &Monkey::Pause,
                                  &Monkey::ChangeSpeed,
                                  &Monkey::PressSaveKey};
    if (_club.shopWindow.IsShowing() && !CanAffordLosses()) {
        _counter.CloseWindows();
    }
    try {
        (this->*_random.Pick(MISCHIEF))();
    } catch (const Setback&) {
        // Mischief need not succeed.
        _hands.GetPilot().LetGo();
    }
}

void Monkey::TapAnyButton() {
    Finger finger(_session, 3);
    finger.Press(AnyButton());
    _session.Wait(_random.Range(0.0f, 0.1f));
    finger.Lift();
    _session.Wait(_random.Range(0.04f, 0.3f));
}

void Monkey::TapAnywhere() {
    Finger finger(_session, 3);
    finger.Press(AnyPoint());
    _session.Step();
    finger.MoveTo(AnyPoint());
    _session.Step();
}

void Monkey::MashWithTwoFingers() {
    std::array fingers{Finger(_session, 3), Finger(_session, 4)};
    for (int move = 0; move < 8; ++move) {
        Finger& finger = _random.Pick(fingers);
        if (finger.IsDown()) {
            finger.Lift();
        } else {
            finger.Press(AnyButton());
        }
        _session.Wait(_random.Range(0.0f, 0.15f));
    }
}

void Monkey::Wander() {
    constexpr std::array KEYS{Key::W, Key::A, Key::S, Key::D};
    const Key key = _random.Pick(KEYS);
    _session.Send(KeyEvent{key, true});
    TapAnywhere();
    _session.Wait(_random.Range(0.1f, 1.5f));
    _session.Send(KeyEvent{key, false});
}

void Monkey::HoldInteract() {
    Finger finger(_session, 4);
    finger.Press(_club.buttons._interactButton->Object().Get<Rectangle>().ScreenBounds().Centre());
    Wander();
}

void Monkey::PokeSomething() {
    std::vector<const SceneObject*> things{&_club.cart.Object(), &_club.admin.Object(),
                                           &_random.Pick(_club.products.shelves)->Object(),
                                           &_random.Pick(_club.stands)->Object()};
    for (const Table* table : _club.ShownTables()) {
        things.push_back(&table->Object());
    }
    for (const CustomerNPC* customer : _club.Customers()) {
        things.push_back(&customer->Object());
    }
    _hands.Target(*_random.Pick(things));
    _hands.GetControls().Hold(_club.buttons._interactButton->Object(), _random.Range(0.0f, 0.7f), [] { return false; });
}

void Monkey::ThrowABox() {
    if (const std::vector<BoxBase*> boxes = _club.Boxes(); !_club.hand.HasBox() && !boxes.empty()) {
        _hands.PickUp(*_random.Pick(boxes));
    }
    Wander();
    _hands.GetControls().Tap(_club.buttons._interactButton->Object());
}

void Monkey::MeddleWithAComponent() {
    const std::vector<Table*> tables = _club.ShownTables();
    const Table& table = *_random.Pick(tables);
    if (const PCComponent* component = InstalledIn(table, _random.Pick(table.PC().Components()).type)) {
        _hands.Target(component->Object());
        MashWithTwoFingers();
    }
}

void Monkey::SwingAtSomeone() {
    if (const std::vector<CustomerNPC*> customers = _club.Customers(); !customers.empty()) {
        const CustomerNPC& victim = *_random.Pick(customers);
        _hands.TakeTool(_club.bat);
        _hands.Strike(victim, 6);
    }
}

void Monkey::Pause() {
    Finger finger(_session, 3);
    finger.Press(AnyButton());
    _session.Step();
    _session.SetPaused(true);
    _session.Wait(0.1f);
    _session.SetPaused(false);
}

void Monkey::ChangeSpeed() {
    constexpr std::string_view KEYS = "111123450x";
    _session.Send(TextEvent{_random.Pick(KEYS)});
}

void Monkey::PressSaveKey() {
    _session.Send(KeyEvent{Key::F10, true});
    _session.Send(KeyEvent{Key::F10, false});
    _session.Step();
}

Vec2 Monkey::AnyButton() {
    const std::vector<SceneObject*> controls = ReachableControls(_club.scene);
    return controls.empty() ? AnyPoint() : _random.Pick(controls)->Get<Rectangle>().ScreenBounds().Centre();
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)};
}

bool Monkey::CanAffordLosses() const {
    return _club.money.Money() > 100;
}

} // namespace playtest
