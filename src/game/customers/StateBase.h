#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace game {

class NPCBase;

/// One behaviour of an NPC, on the NPC's own object. It is enabled exactly while it is the current state.
class StateBase : public engine::Component {
public:
    // Set by the scene.
    bool _debug = true; ///< log every entry

    engine::Event<> onEnterState;

    virtual void Initialize(NPCBase& npc) = 0;
    virtual void Enter();
    virtual void Exit();
    virtual void Interact() {}
    virtual void OnRay(bool /*isRay*/) {}

    virtual std::string_view TypeName() const = 0;

protected:
    void LogEntry() const;

private:
    void OnCreate() override;
};

} // namespace game
