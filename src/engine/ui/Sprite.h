#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

/// What an image shows: a picture, a symbol of the icon font, or a plain fill. Made from nothing, it is none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Texture> picture) : _picture(std::move(picture)) {}

    /// A symbol by its name in the icon font, such as "shopping_cart".
    static Sprite Symbol(std::string name) {
        Sprite sprite;
        sprite._symbol = std::move(name);
        return sprite;
    }
    static Sprite Plain() {
        Sprite sprite;
        sprite._plain = true;
        return sprite;
    }

    explicit operator bool() const { return _picture || _plain || !_symbol.empty(); }
    bool operator==(const Sprite&) const = default;

    const std::shared_ptr<const Texture>& Picture() const { return _picture; }
    const std::string& SymbolName() const { return _symbol; }
    bool IsPlain() const { return _plain; }

private:
    std::shared_ptr<const Texture> _picture;
    std::string _symbol;
    bool _plain = false;
};

} // namespace engine
