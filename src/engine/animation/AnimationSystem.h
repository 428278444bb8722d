#pragma once

#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace engine {

/// Advances a scene's running animators or clip players.
template <class Player>
class AnimationSystem : public Registry<Player> {
public:
    AnimationSystem() : Registry<Player>(Phase::Animation) {}

    void Step() override {
        // A clip event may switch players on and off.
        _due.assign(this->Members().begin(), this->Members().end());
        for (Player* player : _due) {
            if (player->IsRunning()) {
                player->Advance(Time::Delta());
            }
        }
    }

private:
    std::vector<Player*> _due;
};

} // namespace engine
