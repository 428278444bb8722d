#pragma once

#include "playtest/Report.h"
#include "playtest/Session.h"

namespace playtest {

// Each plays a session and adds its own members to the report, also when it ends by throwing a `Failure`.

void PlayTutorial(Session& session, Report& report);
void PlayBusiness(Session& session, Report& report);
void PlayMonkey(Session& session, Report& report);
void PlayTour(Session& session, Report& report);
void PlayBench(Session& session, Report& report);
void PlayScript(Session& session, Report& report);

/// The commands that `PlayScript` reads, as its help lists them.
extern const char* const SCRIPT_COMMANDS;

/// Thrown out of a frame to end a scenario early, and well.
struct Interruption {
    bool saves;
};

} // namespace playtest
