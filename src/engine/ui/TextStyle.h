#pragma once

namespace engine {

enum class FontWeight { Medium, Bold };
enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    /// The font's size in canvas units.
    float size = 36;
    /// A text that does not fit shrinks, but not below this fraction of the size.
    float smallestScale = 0.5f;
    FontWeight weight = FontWeight::Medium;
    HorizontalAlignment horizontal = HorizontalAlignment::Centre;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wraps = true;
    /// A dark edge, for text that has no panel behind it.
    bool shadow = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
