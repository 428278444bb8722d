#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

#include <string>

namespace engine {

struct TextLayout;

/// UTF-8 text that wraps and shrinks to fit its rectangle, with "<color=green>...</color>" tags.
class Label : public Graphic {
public:
    Event<> OnTextChanged;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The room that the text takes at its full size when wrapped at `maxWidth`.
    Vec2 PreferredSize(float maxWidth) const;
    /// The text as it is now set in the rectangle.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const Area& area) const override;

private:
    const TextLayout& LayoutIn(Vec2 room) const;

    std::string _text;
    TextStyle _style;
    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Vec2 _layoutRoom{0};
};

} // namespace engine
