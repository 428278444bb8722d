#pragma once

#include <stdexcept>

namespace playtest {

/// Ends the scenario as not ok.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something the tool set out to do did not work. In a busy club that happens, so a scenario may try again.
struct Setback : Failure {
    using Failure::Failure;
};

} // namespace playtest
