#pragma once

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace support {

/// Plays the game with the `playtest` executable. Every launch of one test is on the same data folder.
class WholeGameTest : public testing::Test {
protected:
    using Report = nlohmann::json;

    /// The report of a launch with those arguments, or a `std::runtime_error` unless it is ok.
    Report Play(const std::string& arguments, const std::string& locale = "en_US");
    /// The answers to those script commands, and last the report.
    std::vector<Report> Script(const std::vector<std::string>& commands, const std::string& locale = "en_US");
    /// The game as the next launch finds it, a second after its start.
    Report NextStart() { return Script({"wait 1", "state"}).at(1); }

    TemporaryFolder folder;

private:
    std::vector<Report> Launch(const std::string& arguments, const std::string& locale, const std::string& input);

    TemporaryFolder _scratch;
};

/// Names a test after its row's `name`.
inline constexpr auto BY_NAME = [](const auto& info) { return std::string(info.param.name); };

} // namespace support
