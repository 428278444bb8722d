/*
 * Turns places and points in the world into movements of two thumbs on the screen. In each frame
 * Steer() and Turn() read where the player is and looks, set the thumbs and return what is left to
 * go; Session::Step() then lets the game run that frame. As every frame starts from the measured
 * remainder, errors are corrected on the way. LetGo() ends the movement: WalkTo() and LookAt()
 * call it themselves, but whoever uses Pursue() or Follow() has to do so afterwards.
 */
#include "playtest/Pilot.h"

#include "engine/device/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Rectangle.h"
#include "game/core/PlayerRotationController.h"
#include "playtest/Failure.h"
#include "playtest/HeldKey.h"
#include "playtest/Session.h"

#include <array>
#include <cmath>

namespace playtest {
namespace {

using namespace engine;

constexpr float ARRIVED = 0.06f;  // metres
constexpr float AIMED = 0.15f;    // degrees
constexpr float FASTEST_TURN = 9; // degrees a frame
constexpr float TURN_GAIN = 0.2f; // of the remaining angle, each frame
constexpr int STUCK_FRAMES = 90;
/// Held up this long, the pilot looks for a way round the people who stand about.
constexpr int HELD_UP_FRAMES = 20;
constexpr int MOST_WAYS_ROUND = 3;

} // namespace

Pilot::Pilot(Session& session)
    : _session(session), _club(session.GetClub()), _controls(session), _sightlines(_club),
      _joystick(_club.scene.Find<Joystick>()->Object()),
      _lookZone(_club.scene.Find<game::PlayerRotationController>()->Object()), _leftThumb(session, 0),
      _rightThumb(session, 1) {}

void Pilot::WalkTo(Vec3 place, Vec3 view) {
    float nearest = INFINITY;
    int waysRound = 0;
    // Counts frames since the last progress, not frames in all, so a long walk may take as long as
    // it needs.
    for (int framesWithoutProgress = 0; framesWithoutProgress < STUCK_FRAMES; ++framesWithoutProgress) {
        const float left = Steer(place);
        if (left < ARRIVED) {
            _roundPeople.reset();
            LetGo();
            return;
        }
        // Progress is a path at least 2 cm shorter than the best so far; trembling on the spot
        // does not count. Without a path both sides are infinite and the count runs on.
        if (left < nearest - 0.02f) {
            nearest = left;
            framesWithoutProgress = 0;
        }
        if (framesWithoutProgress == HELD_UP_FRAMES && waysRound < MOST_WAYS_ROUND) {
            _roundPeople = _sightlines.MeshRoundPeople();
            // The way round may be longer than what was left before, say 5 m instead of 2 m, and
            // would otherwise never count as progress.
            nearest = INFINITY;
            ++waysRound;
        }
        Turn(view);
        _session.Step();
    }
    _roundPeople.reset();
    LetGo();
    // Noted before BackOut() moves the player, so that the message names the place where the walk
    // failed.
    const Vec3 stuckAt = Position();
    BackOut();
    throw Setback(fmt::format("stuck at ({:.2f}, {:.2f}) on the way to ({:.2f}, {:.2f})", stuckAt.x, stuckAt.z, place.x,
                              place.z));
}

void Pilot::BackOut() {
    constexpr std::array KEYS{Key::S, Key::A, Key::W, Key::D};
    const auto isOnTheMesh = [this] { return Mesh().NearestPosition(Position(), 0.1f).has_value(); };
    // Tries one direction after another, each for a limited time, and stops pressing once the
    // player is back on the mesh. The key is released at the end of the block, before the next is
    // tried.
    for (const Key key : KEYS) {
        if (!isOnTheMesh()) {
            const HeldKey held(_session, key);
            _session.WaitUntil(isOnTheMesh, 0.7f);
        }
    }
}

void Pilot::LookAt(Vec3 point) {
    int framesOnTarget = 0;
    // The view must stay on target for three frames running, so that merely swinging past the
    // point is not enough. After 240 frames it gives up.
    for (int frame = 0; frame < 4 * 60 && framesOnTarget < 3; ++frame) {
        framesOnTarget = Turn(point) < AIMED ? framesOnTarget + 1 : 0;
        _session.Step();
    }
    LetGo();
    if (framesOnTarget < 3) {
        throw Setback("the view does not follow the finger");
    }
}

void Pilot::WalkUpTo(const SceneObject& object) {
    const std::optional<Sightline> sightline = _sightlines.Find(object);
    if (!sightline) {
        throw Setback(fmt::format("there is no place from which to reach {}", object.Name()));
    }
    WalkTo(sightline->stand, sightline->aim);
}

void Pilot::AimAt(const SceneObject& object) {
    LookAt(_sightlines.AimFrom(Position(), object).value_or(CentreOf(object)));
}

bool Pilot::Pursue(const SceneObject& object, float distance, const std::function<bool()>& gaveUp) {
    while (glm::distance(Position(), object.Position()) > distance && !gaveUp()) {
        Follow(object);
        _session.Step();
    }
    return !gaveUp();
}

void Pilot::Follow(const SceneObject& object) {
    constexpr float ARMS_LENGTH = 1.2f;
    // Heads for a point 1.2 m short of the object on the player's side: from 5 m away that is 3.8
    // m ahead. Closer than 1.2 m the point lies behind the player, who backs off.
    Steer(object.Position() + Normalized(Position() - object.Position()) * ARMS_LENGTH);
    Turn(CentreOf(object));
}

void Pilot::LetGo() {
    _leftThumb.Lift();
    _rightThumb.Lift();
    _session.Wait(0.05f);
}

Vec3 Pilot::Position() const {
    return _club.player.Object().Position();
}

Vec2 Pilot::View() const {
    // Brings the pitch from 0 to 360 into the signed range, so that 350 becomes -10.
    const Vec3 euler = _club.player._cameraContainer->LocalEuler();
    return {DeltaAngle(0, euler.x), _club.player.Object().Euler().y};
}

float Pilot::Steer(Vec3 place) {
    const std::vector<Vec3> corners = Mesh().FindPath(Position(), place);
    if (corners.empty()) {
        return INFINITY;
    }
    const float stride = _club.player.baseMoveSpeed * Session::FRAME * Time::Scale();
    // The path begins where the player stands, so the first corner to head for is the second, if
    // there is one.
    std::size_t next = std::min<std::size_t>(1, corners.size() - 1);
    // Corners that the next frame would reach or overshoot are skipped, or the player would turn
    // back for them. The stride grows with the time scale. The last corner is never skipped.
    while (next + 1 < corners.size() && glm::length(Flattened(corners[next] - Position())) < std::max(stride, 0.1f)) {
        ++next;
    }
    const Vec3 way = Flattened(corners[next] - Position());
    float left = glm::length(way);
    for (std::size_t i = next + 1; i < corners.size(); ++i) {
        left += glm::distance(corners[i - 1], corners[i]);
    }

    Grip(_leftThumb, _joystick);
    // The joystick works relative to the player's facing, so the direction is turned from world
    // space into the player's own. The tilt eases off near the goal: with a stride of 0.1 m and
    // 0.25 m left it is 0.25 / 0.5, or half.
    const Vec3 tilt =
        glm::conjugate(_club.player.Object().Rotation()) * Normalized(way) * std::min(1.0f, left / (stride + 0.4f));
    const float fullTilt = _joystick.Get<Joystick>()._radius * _joystick.Scale().x;
    _leftThumb.MoveTo(_joystick.Get<Rectangle>().ScreenBounds().Centre() + Vec2(tilt.x, tilt.z) * fullTilt);
    return left;
}

float Pilot::Turn(Vec3 point) {
    const Vec3 wanted = ToEuler(LookRotation(point - _club.player._cameraContainer->Position()));
    // Yaw is wanted less present, but pitch is present less wanted, because a positive vertical
    // drag lowers the pitch.
    const Vec2 miss(DeltaAngle(View().y, wanted.y), DeltaAngle(wanted.x, View().x));
    // A miss of 10 degrees gives a turn of 2, and one of 60 would give 12 but is held to 9.
    // Dividing by the sensitivity makes finger travel of it.
    const Vec2 drag = glm::clamp(miss * TURN_GAIN, -FASTEST_TURN, FASTEST_TURN) * std::min(Time::Scale(), 3.0f) /
                      _club.player._sensivity;

    if (!_rightThumb.IsDown()) {
        Grip(_rightThumb, _lookZone);
    } else if (const Vec2 to = _rightThumb.Position() + drag; Area{Vec2(0), Screen::Size()}.Contains(to)) {
        _rightThumb.MoveTo(to);
    } else {
        // The drag would leave the screen. The thumb comes up for this frame, and the next call
        // puts it down in the look zone again.
        _rightThumb.Lift();
    }
    return glm::length(miss);
}

const NavigationMesh& Pilot::Mesh() const {
    return _roundPeople ? *_roundPeople : _sightlines.Mesh();
}

void Pilot::Grip(Finger& thumb, const SceneObject& control) {
    if (thumb.IsDown()) {
        return;
    }
    if (const std::optional<Vec2> point = _controls.PointOn(control)) {
        thumb.Press(*point);
    }
}

} // namespace playtest
