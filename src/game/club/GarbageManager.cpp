/*
 * Makes all the litter at the start, then drops one idle piece at a time at a random spot around
 * its object. Whether a piece is free is told by its object being inactive, so the pool list
 * itself does not change after OnCreate.
 */
#include "game/club/GarbageManager.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/club/Garbage.h"

#include <algorithm>

namespace game {

namespace {

// Also limits the litter lying about: three templates allow six pieces at once.
constexpr std::size_t PIECES_PER_TEMPLATE = 2;

} // namespace

void GarbageManager::OnCreate() {
    for (std::size_t index = 0; index < _garbageTemplate.size() * PIECES_PER_TEMPLATE; ++index) {
        // Takes the templates in turn: with three of them the order is 0, 1, 2, 0, 1, 2.
        Garbage& piece = GetScene().Instantiate(_garbageTemplate[index % _garbageTemplate.size()], &Object());
        piece.Initialize(*this);
        piece.Object().SetActive(false);
        _garbagePool.emplace_back(piece);
    }
}

void GarbageManager::OnStart() {
    StartRoutine(SpawnRoutine());
}

void GarbageManager::ReturnToPool(Garbage* garbage) {
    if (!garbage) {
        engine::Log::Warning("Trying to return null garbage to pool!");
        return;
    }
    garbage->Object().SetActive(false);
    garbage->Object().SetParent(&Object());
}

void GarbageManager::DrawGizmosSelected(engine::Gizmos& gizmos) const {
    const engine::Vec3 size(_spawnAreaSize.x, 0.1f, _spawnAreaSize.y);
    gizmos.WireBox(Object().Position(), size * Object().Scale(), engine::colors::YELLOW, Object().Rotation());
}

engine::Routine GarbageManager::SpawnRoutine() {
    while (_isSpawning) {
        // The first piece drops before any wait.
        SpawnGarbage();
        co_await engine::Seconds{_spawnInterval};
    }
}

void GarbageManager::SpawnGarbage() {
    std::vector<Garbage*> pooled;
    std::ranges::copy_if(_garbagePool, std::back_inserter(pooled),
                         [](const Garbage* piece) { return !piece->Object().IsActive(); });
    // Everything is already on the floor, so this turn is skipped and the next interval tries
    // again.
    if (pooled.empty()) {
        return;
    }
    engine::Random& random = engine::Random::Current();
    engine::SceneObject& piece = random.Pick(pooled)->Object();
    // A size of 5 by 5 reaches from -2.5 to 2.5 on each axis; the area's y serves as the world's
    // z.
    const engine::Vec2 reach = _spawnAreaSize / 2.0f;
    const float x = random.Range(-reach.x, reach.x);
    const float z = random.Range(-reach.y, reach.y);
    if (_spawnRandomRotation) {
        piece.SetEuler({0, random.Range(0.0f, 360.0f), 0});
    }
    piece.SetPosition(Object().Position() + engine::Vec3(x, 0, z));
    // Activated last, so that the piece starts to grow in at its new place.
    piece.SetActive(true);
}

} // namespace game
