/*
 * Turns files into JSON objects and back, and picks typed values out of them. `ReadJsonFile`
 * checks the raw text for depth and member counts, parses it with wide numbers, narrows the result
 * to `Json` and hands it to the caller's function; an exception on that path sets the file aside.
 * That function then uses `Member` and the `As` readers, which answer null or nothing for unfit
 * values, or `ArrayMember`, which throws.
 */
#include "engine/storage/Json.h"

#include "engine/scene/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t DEEPEST_NESTING = 64;
constexpr int MOST_MEMBERS = 1000;

/// Reads numbers that a `float` cannot hold, so that one of them spoils its own entry and not the whole file.
using WideJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, long double>;

/// Refuses what would overflow the stack or take minutes: members are found by searching their object.
void CheckShape(std::string_view text) {
    // One count for each bracket still open, so the size is the depth and the last entry belongs
    // to the innermost bracket. Arrays get one too, though only colons are counted, so their
    // length has no limit here.
    std::vector<int> memberCounts;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            i += letter == '\\';
        } else if (letter == '{' || letter == '[') {
            memberCounts.push_back(0);
            if (memberCounts.size() > DEEPEST_NESTING) {
                throw std::runtime_error("The file is nested too deeply");
            }
        } else if (memberCounts.empty()) {
            continue;
        } else if (letter == '}' || letter == ']') {
            memberCounts.pop_back();
        } else if (letter == ':' && ++memberCounts.back() > MOST_MEMBERS) {
            throw std::runtime_error("An object has too many members");
        }
    }
}

Json ParseObject(const std::string& text) {
    CheckShape(text);
    // The assignment narrows each number to `float`: 1e39 becomes infinity, which `AsFloat` later
    // turns down, while the rest of the file stays usable.
    Json root = WideJson::parse(text);
    if (!root.is_object()) {
        throw std::runtime_error("The file holds no JSON object");
    }
    return root;
}

} // namespace

std::string ToText(const Json& json, JsonStyle style) {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced; by
    // default `dump` would throw on them.
    return json.dump(style == JsonStyle::Indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& json, JsonStyle style, std::string_view failure) {
    return WriteFile(path, ToText(json, style), failure);
}

ReadResult ReadJsonFile(const std::filesystem::path& path, const std::function<void(const Json&)>& read,
                        std::string_view failure) {
    std::error_code ignored;
    // Checked first because a missing file is no damage: nothing is logged or renamed. Other
    // errors of `status` come up again in `ReadFile`.
    if (std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found) {
        return ReadResult::Missing;
    }
    try {
        // What `read` has already stored when it throws is not undone.
        read(ParseObject(ReadFile(path)));
        return ReadResult::Read;
    } catch (const std::exception& error) {
        // A parser's message quotes the file, at any length.
        Log::Error("{}{}: {:.200}. {}", failure, path.string(), error.what(), SetAsideDamaged(path));
        return ReadResult::Damaged;
    }
}

const Json& Member(const Json& object, std::string_view name) {
    // The answer refers either to this shared null or into `object`, so `object` must outlive it.
    static const Json NONE;
    const auto found = object.find(std::string(name));
    return found == object.end() ? NONE : *found;
}

const Json& ArrayMember(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    if (!member.is_array()) {
        throw std::runtime_error(fmt::format("\"{}\" is no array", name));
    }
    return member;
}

std::optional<int> AsInt(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    if (number != std::floor(number)) {
        return std::nullopt;
    }
    // Clamping comes before the cast, which is undefined for a value out of range: 3e9 gives
    // 2147483647.
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::optional<float> AsFloat(const Json& value) {
    return value.is_number() && std::isfinite(value.get<float>()) ? std::optional(value.get<float>()) : std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

} // namespace engine
