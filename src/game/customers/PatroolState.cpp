/*
 * Keeps a resident walking between the spawn points of its manager: when it reaches one, Update
 * picks the next at random. For an NPC that is not a ResidentNPC the cast in Initialize leaves
 * _npc null, and Enter and Update then start no walk.
 */
#include "game/customers/PatroolState.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/customers/ResedentNPCManager.h"
#include "game/customers/ResidentNPC.h"

namespace game {

using namespace engine;

namespace {

// Metres.
constexpr float ARRIVAL_DISTANCE = 0.5f;
constexpr float SHORTEST_WALK = 30;

} // namespace

void PatroolState::Construct(ResedentNPCManager& resedentNPCManager) {
    _resedentNPCManager = resedentNPCManager;
}

void PatroolState::Initialize(NPCBase& npc) {
    _npc = dynamic_cast<ResidentNPC*>(&npc);
}

void PatroolState::Enter() {
    StateBase::Enter();
    if (_npc) {
        WalkToNextWayPoint();
    }
}

void PatroolState::Update() {
    if (_npc && _npc->Agent->IsOnMesh() && glm::distance(Object().Position(), _currentWayPoint) < ARRIVAL_DISTANCE) {
        WalkToNextWayPoint();
    }
}

void PatroolState::WalkToNextWayPoint() {
    _currentWayPoint = GetRandomWayPoint();
    _npc->Agent->SetDestination(_currentWayPoint);
}

Vec3 PatroolState::GetRandomWayPoint() const {
    std::vector<Vec3> candidates;
    for (const SceneObject* point : _resedentNPCManager->SpawnPoints()) {
        // Measured from where the resident stands, so the point just reached drops out: with
        // points 0.3, 12 and 45 metres away only the last is left.
        if (point && glm::distance(point->Position(), Object().Position()) >= SHORTEST_WALK) {
            candidates.push_back(point->Position());
        }
    }
    if (candidates.empty()) {
        Log::Warning("Не найдено подходящей точки!");
        // With no point far enough, the world origin becomes the next destination.
        return Vec3(0);
    }
    return Random::Current().Pick(candidates);
}

} // namespace game
