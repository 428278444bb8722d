/*
 * Hooks onto the session's frame event and throws a Failure once the club is in a state that play
 * should not lead to. A logged error comes first, then the ledger's reckoning, then tables and
 * walking customers; the wider sweeps over poses and boxes run only at intervals of frames. Tables
 * and poses are judged on the moment alone, while walkers and boxes are remembered between looks,
 * because standing still or lying out of reach counts only when it lasts.
 */
#include "playtest/Inspector.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Time.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/QueueSlot.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

#include <algorithm>
#include <unordered_set>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

constexpr float LONGEST_STANDSTILL = 30; // game seconds
// Both intervals are tested against the same frame number, and 300 is a multiple of 20, so a frame
// that looks at boxes looks at poses too.
constexpr long FRAMES_BETWEEN_POSE_CHECKS = 20;
constexpr long FRAMES_BETWEEN_BOX_CHECKS = 300;
/// In metres, from its place, of one that stands in a queue.
constexpr float QUEUE_PLACE_REACH = 1;

/// In one of the queue's states, and away from every place in a queue.
bool IsAstray(const CustomerNPC& customer, const std::vector<Vec3>& queuePlaces) {
    // A customer exactly one metre from a place still counts as standing in it.
    const std::string_view state = StateOf(customer);
    const Vec3 position = customer.Object().Position();
    return (state == "ReservationState" || state == "PaymentState") &&
           std::ranges::none_of(queuePlaces,
                                [&](Vec3 place) { return glm::distance(place, position) <= QUEUE_PLACE_REACH; });
}

/// With a path, in a state that is nothing but a walk, or out of the queue that it is in.
bool IsWalking(const CustomerNPC& customer, const std::vector<Vec3>& queuePlaces) {
    // Where this is false, CheckWalkers restarts the customer's clock, so one who is playing or
    // waiting in place may stand for as long as it likes.
    const std::string_view state = StateOf(customer);
    return customer.IsRunning() &&
           (customer.Agent->HasPath() || state == "MoveToClubState" || state == "ExitState" || state == "EvadeState" ||
            (state.starts_with("PlayGame") && !customer.PlayGameState().IsPlaying()) ||
            IsAstray(customer, queuePlaces));
}

void CheckPosesBelow(const SceneObject& object) {
    // Rotation times scale folds both into one vector, so a NaN in either one shows up in a single
    // test.
    if (!IsFinite(object.LocalPosition()) || !IsFinite(object.LocalRotation() * object.LocalScale())) {
        throw Failure(fmt::format("the pose of {} is not finite", object.Name()));
    }
    for (const SceneObject* child : object.Children()) {
        // An inactive child is passed over together with all that hangs below it.
        if (child->IsActiveSelf()) {
            CheckPosesBelow(*child);
        }
    }
}

} // namespace

// The ledger takes its opening figures from _club, which therefore has to be declared, and so
// initialised, before it.
Inspector::Inspector(Session& session, const Sightlines& sightlines)
    : _session(session), _club(session.GetClub()), _sightlines(sightlines), _ledger(_club) {
    for (const QueueSlot* place : _club.scene.FindAll<QueueSlot>()) {
        _queuePlaces.push_back(place->Object().Position());
    }
    session.OnFrame.Add(this, &Inspector::Check);
}

void Inspector::Check() {
    if (_session.Errors() > 0) {
        throw Failure("an error was logged");
    }
    _ledger.Check();
    CheckTables();
    CheckWalkers();
    if (Time::Frame() % FRAMES_BETWEEN_POSE_CHECKS == 0) {
        CheckPoses();
    }
    if (Time::Frame() % FRAMES_BETWEEN_BOX_CHECKS == 0) {
        CheckBoxes();
    }
}

void Inspector::CheckTables() const {
    for (const Table* table : _club.ShownTables()) {
        const auto playsThere = [table](const CustomerNPC* customer) {
            return customer->Table == table && !customer->IsDead() && StateOf(*customer).starts_with("PlayGame");
        };
        // There is no grace period: one frame in which a table is occupied without a living
        // customer in a PlayGame state is enough.
        if (table->IsOccupied && std::ranges::none_of(_club.Customers(), playsThere)) {
            throw Failure(fmt::format("table {} is taken with no customer for it", table->TableNumber()));
        }
    }
}

void Inspector::CheckWalkers() {
    for (const CustomerNPC* customer : _club.allCustomers) {
        const Vec3 position = customer->Object().Position();
        // Distance is measured from where the clock last restarted, not from the last frame, so
        // slow progress adds up. At 4 cm a second a customer passes one metre after 25 seconds and
        // starts afresh; at 3 cm it has made 90 cm in 30 seconds and is reported.
        Whereabouts& last = _walkers.try_emplace(customer, Whereabouts{position, Time::Now()}).first->second;
        if (!IsWalking(*customer, _queuePlaces) || glm::distance(position, last.position) > 1) {
            last = {position, Time::Now()};
        } else if (Time::Now() - last.since > LONGEST_STANDSTILL) {
            throw Failure(fmt::format("{} gets nowhere at ({:.2f}, {:.2f}) in {}", customer->Name(), position.x,
                                      position.z, StateOf(*customer)));
        }
    }
}

void Inspector::CheckPoses() const {
    // Everything that is out, not only what moves of itself: a shelf, a product or a tool may be thrown off too.
    std::unordered_set<const SceneObject*> tops;
    for (const Component* component : _club.scene.FindAll<Component>()) {
        const SceneObject* top = &component->Object();
        while (top->Parent()) {
            top = top->Parent();
        }
        // Many components share a root, and insert succeeds only for the first of them, so each
        // tree is walked once.
        if (top->IsActiveSelf() && tops.insert(top).second) {
            CheckPosesBelow(*top);
        }
    }
}

void Inspector::CheckBoxes() {
    // One look may catch a box in the air, so it takes two.
    const auto suspects = std::exchange(_suspectBoxes, {});
    for (const BoxBase* box : _club.Boxes()) {
        // While the player has no control no box becomes a suspect, so the two looks in a row have
        // to begin again afterwards.
        if (box == _club.hand.Box() || !_club.player.HasControl() || _sightlines.Find(box->Object(), true)) {
            continue;
        }
        if (std::ranges::count(suspects, box, &Ref<const BoxBase>::Get) > 0) {
            const Vec3 at = box->Object().Position();
            throw Failure(fmt::format("{} lies out of reach at ({:.2f}, {:.2f}, {:.2f})", box->Object().Name(), at.x,
                                      at.y, at.z));
        }
        _suspectBoxes.emplace_back(box);
    }
}

} // namespace playtest
