#pragma once

#include "engine/math/Math.h"

namespace playtest {

class Session;

/// One finger on the screen. What it does reaches the game in the next frame. It lifts when it goes out of scope.
class Finger {
public:
    Finger(Session& session, int id) : _session(session), _id(id) {}
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Lift(); }

    /// As the game has it: a pause lets go of every finger.
    bool IsDown() const;
    engine::Vec2 Position() const { return _position; }

    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Lift();

private:
    Session& _session;
    int _id;
    engine::Vec2 _position{0};
};

} // namespace playtest
