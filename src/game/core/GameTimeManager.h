#pragma once

#include "engine/scene/Component.h"

#include <chrono>

namespace game {

/// The state of the day. The clock does not run: it is always nine o'clock on the first day.
class GameTimeManager : public engine::Component {
public:
    /// While set, no customer is sent and the sign cannot be turned.
    static inline bool IsDayEnded = false;

    std::chrono::minutes GameTime() const { return _gameTime; }
    int Day() const { return _day; }

private:
    void OnStart() override { _gameTime = std::chrono::hours(9); }
    void OnDestroy() override { IsDayEnded = false; }

    std::chrono::minutes _gameTime{0};
    int _day = 1;
};

} // namespace game
