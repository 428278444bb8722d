#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

/// The sign in the door. A closed club turns arriving customers away.
class OpenCloseClub : public engine::Component {
public:
    /// True while open. Every launch begins open.
    static inline bool State = true;

    // Set by the scene.
    std::vector<engine::Ref<engine::Label>> _text;

    void ChangeState();

private:
    void OnStart() override { Draw(); }
    void Draw();
};

} // namespace game
