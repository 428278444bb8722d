#pragma once

#include "engine/device/Analytics.h"

#include <span>
#include <string_view>

namespace game {

/// Reports each milestone the first time this installation reaches it.
class AnalyticsEventLogger {
public:
    /// Counts as sent even when the service fails.
    static void LogOnce(std::string_view eventName);
    /// A failure of the service is thrown, and the event then stays unsent.
    static void LogOnce(std::string_view eventName, std::span<const engine::AnalyticsParameter> parameters);

    static bool HasEventBeenLogged(std::string_view eventName);
    static void MarkEventAsLogged(std::string_view eventName);
};

} // namespace game
