#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

/// The translation of `key` with `arguments` in place of its "{0}", "{1}"... A translation whose placeholders do not
/// fit them shows as it stands, braces and all, and is logged as an error the first time.
std::string FormatTranslation(std::string_view key, fmt::format_args arguments);

template <class... Args>
std::string FormatTranslation(std::string_view key, const Args&... arguments) {
    return FormatTranslation(key, fmt::format_args(fmt::make_format_args(arguments...)));
}

} // namespace game
