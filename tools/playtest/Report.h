#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace playtest {

/// One line of the tool's output.
using Report = nlohmann::ordered_json;

/// To two decimals, so that it prints as short as it is meant.
inline double Rounded(float value) {
    return std::round(double{value} * 100) / 100 + 0.0;
}

/// Whatever a script sent may be quoted in it, so bytes that are not UTF-8 are replaced.
inline std::string ToLine(const Report& report) {
    return report.dump(-1, ' ', false, Report::error_handler_t::replace);
}

} // namespace playtest
