/*
 * Disturbs a session at random. `Twitch` runs after each frame of game time and does at most one
 * thing: it leaves the job by throwing, pauses and resumes, lifts its finger, or presses
 * somewhere. The throw passes through whatever call was playing the frame.
 */
#include "playtest/StrayFinger.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiQueries.h"
#include "playtest/Controls.h"

#include <algorithm>
#include <array>

namespace playtest {

using namespace engine;

StrayFinger::StrayFinger(Session& session, RandomGenerator& random)
    : _session(session), _random(random), _finger(session, 5) {
    session.OnFrame.Add(this, &StrayFinger::Twitch);
}

void StrayFinger::Twitch() {
    if (OnceIn(400) || IsClubAtStake(_session.GetClub())) {
        throw Distraction{};
    }
    // Where the finger of `Controls` is down now, if it is; pressing there too is what doubles a
    // tap.
    const std::optional<Vec2> tapped = Input::Current().PointerPosition(Controls::FINGER);
    if (OnceIn(500)) {
        _session.SetPaused(true);
        _session.SetPaused(false);
    } else if (_finger.IsDown()) {
        // A press therefore lasts about five frames on average, sometimes long enough to count as
        // a hold.
        if (OnceIn(5)) {
            _finger.Lift();
        }
    } else if (tapped && OnceIn(6)) {
        _finger.Press(*tapped);
    } else if (OnceIn(tapped ? 6 : 40)) {
        _finger.Press(AnyButton(_session.GetClub(), _random));
    }
}

Vec2 AnyPoint(RandomGenerator& random) {
    return Screen::Size() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
}

Vec2 AnyButton(const Club& club, RandomGenerator& random) {
    constexpr std::array<std::string_view, 4> ALWAYS_THERE{"Look", "Joystick", "Settings", "ClubSwitch"};
    std::vector<SceneObject*> controls = ReachableControls(club.scene);
    // Now and then the permanent controls stay in the draw, so they are pressed too, but rarely.
    if (random.Range(0, 8) > 0) {
        std::erase_if(controls, [&](const SceneObject* control) {
            return std::ranges::count(ALWAYS_THERE, control->Name()) > 0;
        });
    }
    // The filter may leave nothing, and then any point of the screen will do.
    return controls.empty() ? AnyPoint(random) : random.Pick(controls)->Get<Rectangle>().ScreenBounds().Centre();
}

bool IsClubAtStake(const Club& club) {
    // Before the tutorial is completed, a club without a working table is not at stake.
    return game::TutorialManager::IsTutorialCompleted && !club.tables.GetWorkingTable();
}

} // namespace playtest
