#include "playtest/Inspector.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Time.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;

constexpr float LONGEST_STANDSTILL = 30; // game seconds
constexpr long FRAMES_BETWEEN_BOX_CHECKS = 300;

} // namespace

Inspector::Inspector(Session& session, const Sightlines& sightlines)
    : _session(session), _club(session.GetClub()), _sightlines(sightlines), _ledger(_club) {
    session.OnFrame.Add(this, &Inspector::Check);
}

void Inspector::Check() {
    if (_session.Errors() > 0) {
        throw Failure("an error was logged");
    }
    _ledger.Check();
    CheckTables();
    CheckWalkers();
    CheckPoses();
    if (Time::Frame() % FRAMES_BETWEEN_BOX_CHECKS == 0) {
        CheckBoxes();
    }
}

void Inspector::CheckTables() const {
    for (const Table* table : _club.ShownTables()) {
        const auto playsThere = [table](const CustomerNPC* customer) {
            return customer->Table == table && !customer->IsDead() && StateOf(*customer).starts_with("PlayGame");
        };
        if (table->IsOccupied && std::ranges::none_of(_club.Customers(), playsThere)) {
            throw Failure(fmt::format("table {} is taken with no customer for it", table->TableNumber()));
        }
    }
}

void Inspector::CheckWalkers() {
    for (const CustomerNPC* customer : _club.allCustomers) {
        const Vec3 position = customer->Object().Position();
        Whereabouts& last = _walkers.try_emplace(customer, position, Time::Now()).first->second;
        if (!customer->Agent->IsRunning() || !customer->Agent->HasPath() ||
            glm::distance(position, last.position) > 1) {
            last = {position, Time::Now()};
        } else if (Time::Now() - last.since > LONGEST_STANDSTILL) {
            throw Failure(fmt::format("{} gets nowhere at ({:.2f}, {:.2f}) in {}", customer->Name(), position.x,
                                      position.z, StateOf(*customer)));
        }
    }
}

void Inspector::CheckPoses() const {
    const auto check = [](const SceneObject& object) {
        if (!IsFinite(object.Position()) || !IsFinite(object.Forward())) {
            throw Failure(fmt::format("the pose of {} is not finite", object.Name()));
        }
    };
    check(*_club.player._cameraContainer);
    for (const CustomerNPC* customer : _club.allCustomers) {
        check(customer->Object());
    }
    for (const BoxBase* box : _club.Boxes()) {
        check(box->Object());
    }
}

void Inspector::CheckBoxes() {
    // One look may catch a box in the air, so it takes two.
    const auto suspects = std::exchange(_suspectBoxes, {});
    for (const BoxBase* box : _club.Boxes()) {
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
