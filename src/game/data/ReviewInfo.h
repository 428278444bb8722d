#pragma once

#include <string>

namespace game {

/// What a buyer says about a component in the shop.
struct ReviewInfo {
    // Set by the catalogue.
    std::string _nameKey;
    std::string _textKey;
    int _stars = 1;

    std::string Name() const;
    std::string Text() const;
    int Stars() const { return _stars; }
};

} // namespace game
