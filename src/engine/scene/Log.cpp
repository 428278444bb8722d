/*
 * Writes lines to standard error through one shared logger, then passes them to the handlers of
 * OnLine. Fatal logs and aborts without raising that event.
 */
#include "engine/scene/Log.h"

#include "engine/scene/Event.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine {
namespace {

spdlog::logger& Logger() {
    // Made on first use, so logging also works while other static objects are being initialised.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("game");
        made->set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return *logger;
}

} // namespace

Event<Log::Level, const std::string&>& Log::OnLine() {
    static Event<Level, const std::string&> onLine;
    return onLine;
}

void Log::Fatal(std::string_view what) {
    Logger().critical("Nothing there: {}", what);
    std::abort();
}

void Log::Write(Level level, const std::string& line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(LEVELS[static_cast<int>(level)], line);
    OnLine().Raise(level, line);
}

} // namespace engine
