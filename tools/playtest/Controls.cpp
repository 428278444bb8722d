/*
 * Presses the game's on-screen controls with simulated touches instead of calling their handlers.
 * A tap is a short Hold(), and a hold first goes through AwaitPointOn(), which gives a point only
 * when a press there would hit the control and the control is at rest. Waiting steps the game, so
 * the screen may change during any of these calls. ScrollTo() brings a control in a list within
 * reach before it is tapped.
 */
#include "playtest/Controls.h"

#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQueries.h"
#include "playtest/Failure.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;

// The tap by name can spend this twice: once until the control appears, and once until it rests.
constexpr float PATIENCE = 1.5f;     // seconds
constexpr float TAP_SECONDS = 0.05f; // down, and then up before the next

Area BoundsOf(const SceneObject& control) {
    return control.Get<Rectangle>().ScreenBounds();
}

} // namespace

SceneObject* Controls::Find(std::string_view name) const {
    const std::vector<SceneObject*> controls = ReachableControls(_session.GetClub().scene);
    const auto found = std::ranges::find(controls, name, &SceneObject::Name);
    return found == controls.end() ? nullptr : *found;
}

std::optional<Vec2> Controls::PointOn(const SceneObject& control) const {
    // Only the middle is tried, so a control that is covered there counts as out of reach even if
    // its edge is free.
    const Vec2 middle = BoundsOf(control).Centre();
    return control.IsActive() && ControlAt(control.GetScene(), middle) == &control ? std::optional(middle)
                                                                                   : std::nullopt;
}

void Controls::Tap(const SceneObject& control) {
    Hold(control, TAP_SECONDS, [] { return false; });
}

void Controls::Tap(std::string_view name) {
    if (!_session.WaitUntil([&] { return Find(name) != nullptr; }, PATIENCE)) {
        throw Setback(fmt::format("there is no button {} to tap", name));
    }
    Tap(*Find(name));
}

bool Controls::Hold(const SceneObject& control, float seconds, const std::function<bool()>& done) {
    Finger finger(_session, FINGER);
    finger.Press(AwaitPointOn(control));
    // The press reaches the game in the next frame, so one has to pass before `done` is asked.
    _session.Step();
    const bool cameToIt = _session.WaitUntil(done, seconds);
    finger.Lift();
    _session.Wait(TAP_SECONDS);
    return cameToIt;
}

void Controls::ScrollTo(const SceneObject& control) {
    constexpr int DRAGS = 12;
    constexpr int FRAMES = 10;
    const Area list = BoundsOf(control.FindAbove<ScrollView>()->Object());
    // If the control is still out of reach after the last drag, this returns quietly, and the tap
    // that follows raises the Setback.
    for (int drag = 0; drag < DRAGS && !CanTap(control); ++drag) {
        const float longest = 0.4f * list.Size().y;
        // The finger starts in the middle and goes at most 0.4 of the height, so it stays inside
        // the list. In a list 500 high, a control 700 away from the middle gets a first drag of
        // 200.
        const float way = std::clamp(list.Centre().y - BoundsOf(control).Centre().y, -longest, longest);
        Finger finger(_session, FINGER);
        finger.Press(list.Centre());
        for (int frame = 0; frame <= FRAMES; ++frame) {
            finger.MoveTo(list.Centre() + Vec2(0, way * float(frame) / FRAMES));
            _session.Step();
        }
        // Resting before it lifts, so that the list does not glide on.
        _session.Wait(0.2f);
        finger.Lift();
        _session.Step();
    }
}

Vec2 Controls::AwaitPointOn(const SceneObject& control) {
    // An advertisement would take the finger off the button.
    _session.WaitUntil([&] { return !_session.IsAdvertisementDue(); }, 3);
    for (float waited = 0; waited < PATIENCE; waited += Session::FRAME) {
        const std::optional<Vec2> before = PointOn(control);
        _session.Step();
        // The point must exist before and after a frame and move by less than 1, so a control that
        // is still sliding is not pressed where it no longer is.
        if (const std::optional<Vec2> point = PointOn(control); point && before && glm::distance(*point, *before) < 1) {
            return *point;
        }
    }
    throw Setback(fmt::format("the button {} cannot be tapped", control.Name()));
}

} // namespace playtest
