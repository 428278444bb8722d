#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Heavy to compile: include it in source files only.
namespace engine {

/// Members keep their order, and numbers are single-precision, so that 0.1f is written as 0.1.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

enum class JsonStyle { Compact, Indented };
enum class ReadResult { Read, Missing, Damaged };

std::string ToText(const Json& json, JsonStyle style);

/// Writes through `WriteFile`.
bool WriteJsonFile(const std::filesystem::path& path, const Json& json, JsonStyle style,
                   std::string_view failure = "Cannot save: ");

/// Hands the file's root object to `read`. When the file cannot be read, holds no JSON object, or `read` throws, an
/// error that begins with `failure` is logged and the file is set aside as damaged.
ReadResult ReadJsonFile(const std::filesystem::path& path, const std::function<void(const Json&)>& read,
                        std::string_view failure = "Cannot load: ");

// Readers for files that cannot be trusted.

/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, std::string_view name);
/// Throws when the member is no array, which inside `ReadJsonFile` marks the file as damaged.
const Json& ArrayMember(const Json& object, std::string_view name);
/// None unless it is a whole number; one too large for an `int` reads as the nearest that fits.
std::optional<int> AsInt(const Json& value);
/// None unless it is a finite number.
std::optional<float> AsFloat(const Json& value);
std::optional<std::string> AsString(const Json& value);

} // namespace engine
