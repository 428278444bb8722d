/*
 * Keeps named numbers in memory between one read of the file, in the constructor, and each
 * explicit `Save`. Every value is held as an `int`, a `float` or `Unusable`; the getters choose by
 * that type and fall back to the caller's default. A missing or damaged file simply leaves the map
 * empty.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

} // namespace

Preferences::Preferences() {
    ReadJsonFile(DataFolder::PathOf(FILE_NAME), [this](const Json& root) {
        for (const auto& [key, stored] : root.items()) {
            // A new entry starts as `Unusable`, the variant's first alternative, and stays so if
            // neither branch below fits, as for a string.
            Value& value = _values[key];
            // `AsInt` clamps, so the comparison finds integers that do not fit: 3000000000 would
            // come back as 2147483647, and is kept as a `float` instead.
            if (stored.is_number_integer() && *AsInt(stored) == stored.get<double>()) {
                value = *AsInt(stored);
            } else if (const std::optional<float> number = AsFloat(stored)) {
                value = *number;
            }
        }
    });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return fallback;
    }
    if (const int* whole = std::get_if<int>(&found->second)) {
        return *whole;
    }
    // Reached for a `float` too, even a whole one such as 2.0; `GetFloat`, in contrast, accepts an
    // `int`.
    WarnOfUnusable(key);
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return fallback;
    }
    if (const int* whole = std::get_if<int>(&found->second)) {
        return static_cast<float>(*whole);
    }
    if (const float* number = std::get_if<float>(&found->second)) {
        return *number;
    }
    WarnOfUnusable(key);
    return fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = std::isfinite(value) ? Value(value) : Unusable{};
}

void Preferences::Save() const {
    Json root = Json::object();
    // Unusable entries are left out, so after a save the next start finds no such key and gives no
    // warning.
    for (const auto& [key, value] : _values) {
        if (const int* whole = std::get_if<int>(&value)) {
            root[key] = *whole;
        } else if (const float* number = std::get_if<float>(&value)) {
            root[key] = *number;
        }
    }
    WriteJsonFile(DataFolder::PathOf(FILE_NAME), root, JsonStyle::Indented);
}

void Preferences::WarnOfUnusable(std::string_view key) const {
    // `emplace` reports an insertion only the first time, which limits the log to one line per
    // key.
    if (_warnedOf.emplace(key).second) {
        Log::Warning("The preference \"{}\" holds no usable value, so its default applies", key);
    }
}

} // namespace engine
