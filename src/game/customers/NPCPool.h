#pragma once

#include "engine/injection/Injector.h"
#include "game/customers/NPCBase.h"

#include <deque>
#include <string_view>

namespace game {

/// NPCs that are made once and then wait, inactive, for their turn in the street.
class NPCPool {
public:
    /// Makes enough NPCs to keep `maxActive` in the street, under `home`, named by `namePrefix` and a number from 1.
    void InitializePools(engine::Injector& container, const engine::Template<NPCBase>& make, engine::SceneObject& home,
                         std::string_view namePrefix, int maxActive);

    /// The one that has waited longest, or none. It goes on to `Place` or back to `Return`.
    NPCBase* GetNPCFromPool();
    void Place(NPCBase& npc, engine::Vec3 position, engine::Vec3 agentPosition);
    /// Ignores none and the dead, who come back by themselves. An NPC of the scene's own is only deactivated.
    void Return(NPCBase* npc);

    const std::vector<engine::Ref<NPCBase>>& Active() const { return _activeNPC; }
    int ActiveCount() const { return static_cast<int>(_activeNPC.size()); }

private:
    engine::Ref<engine::SceneObject> _home;
    std::deque<engine::Ref<NPCBase>> _idle;
    std::vector<engine::Ref<NPCBase>> _activeNPC;
};

} // namespace game
