#pragma once

#include "playtest/Pilot.h"
#include "playtest/Report.h"

#include <istream>

namespace playtest {

/// Carries out the commands of the `script` scenario.
class Script {
public:
    explicit Script(Session& session);

    /// The answer to one line.
    Report Run(const std::string& line);

private:
    Report Carry(const std::string& command, std::string argument);
    void Touch(const std::string& argument);
    void PressKey(const std::string& name);
    void Hold(const std::string& argument);
    /// NOTCHES towards the player, as a mouse's wheel turns: a negative count turns it up, and a fraction is a
    /// touchpad's swipe.
    void Wheel(const std::string& argument);
    const engine::SceneObject& ObjectNamed(const std::string& name) const;

    Session& _session;
    Controls _controls;
    Pilot _pilot;
};

} // namespace playtest
