/*
 * Cycles a fixed set of NPCs between an idle queue and an active list. GetNPCFromPool takes from
 * the front and Return adds to the back; an NPC that was taken is in neither list until Place
 * records it.
 */
#include "game/customers/NPCPool.h"

#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

// While callers keep to maxActive, a returned NPC queues behind at least two others and is not the
// next one out.
constexpr int SPARE_NPCS = 2;

} // namespace

void NPCPool::InitializePools(Injector& container, const Template<NPCBase>& make, SceneObject& home,
                              std::string_view namePrefix, int maxActive) {
    _home = home;
    for (int number = 1; number <= maxActive + SPARE_NPCS; ++number) {
        NPCBase& npc = container.Instantiate(make, &home);
        npc.Object().SetActive(false);
        npc.Object().SetName(fmt::format("{}{}", namePrefix, number));
        _idle.emplace_back(npc);
    }
}

NPCBase* NPCPool::GetNPCFromPool() {
    if (_idle.empty()) {
        return nullptr;
    }
    NPCBase* npc = _idle.front();
    _idle.pop_front();
    return npc;
}

void NPCPool::Place(NPCBase& npc, Vec3 position, Vec3 agentPosition) {
    npc.Place(position, agentPosition);
    _activeNPC.emplace_back(npc);
}

void NPCPool::Return(NPCBase* npc) {
    if (!npc || npc->IsDead()) {
        return;
    }
    std::erase(_activeNPC, npc);
    npc->Object().SetActive(false);
    if (npc->Object().Parent() == _home) {
        // An NPC is to be returned once per outing: a second call would queue it twice.
        _idle.emplace_back(npc);
    }
}

} // namespace game
