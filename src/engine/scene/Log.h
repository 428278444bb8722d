#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

template <class... Args>
class Event;

/// The engine log, written to standard error.
class Log {
public:
    enum class Level { Information, Warning, Error };

    /// Raised for every line.
    static Event<Level, const std::string&>& OnLine();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Information, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Ends the process over a programming error: `what` was used while there is none.
    [[noreturn]] static void Fatal(std::string_view what);

private:
    static void Write(Level level, const std::string& line);
};

} // namespace engine
