#pragma once

#include "engine/scene/Ambient.h"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// Settings and progress by name, kept in `preferences.json` in the data folder. A stored value of the wrong type, or
/// one that is not finite, reads as the default, with one warning.
class Preferences : public Ambient<Preferences> {
public:
    /// Reads the file.
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    /// Writes the file. Nothing else does.
    void Save() const;

private:
    struct Unusable {};
    using Value = std::variant<Unusable, int, float>;

    void WarnOfUnusable(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
    mutable std::set<std::string> _warnedOf;
};

} // namespace engine
