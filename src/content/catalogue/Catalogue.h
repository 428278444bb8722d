#pragma once

#include <deque>
#include <string>
#include <vector>

namespace content {

/// Owns the data assets that a table of entries describes, and lists them the way the game refers to them.
template <class Asset>
class Catalogue {
public:
    Catalogue(const auto& entries, auto describe) {
        for (const auto& entry : entries) {
            _all.push_back(&_assets.emplace_back(describe(entry)));
        }
    }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::vector<const Asset*>& All() const { return _all; }

private:
    std::deque<Asset> _assets;
    std::vector<const Asset*> _all;
};

/// The localization key of one of an entry's texts: "Text_ColaName_Key" for ("Cola", "Name").
inline std::string TextKey(const std::string& entry, const std::string& text) {
    return "Text_" + entry + text + "_Key";
}

} // namespace content
