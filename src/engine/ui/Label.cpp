/*
 * Keeps one text layout and makes it again only when the text, the style or the room has changed,
 * so that reading the layout and painting share the same work.
 */
#include "engine/ui/Label.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/TextLayout.h"

namespace engine {

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
        OnTextChanged.Raise();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _layout.reset();
}

// Lays out afresh with unlimited height and leaves the kept layout alone.
Vec2 Label::PreferredSize(float maxWidth) const {
    return LayOutText(_text, _style, {maxWidth, std::numeric_limits<float>::max()}).extent;
}

const TextLayout& Label::Layout() const {
    return LayoutIn(Object().Get<Rectangle>().Size());
}

void Label::Paint(Painter& painter, const Area& area) const {
    painter.Text(LayoutIn(area.Size()), _style, area.min, ShownColor());
}

const TextLayout& Label::LayoutIn(Vec2 room) const {
    // The setters clear the layout, but a resized rectangle does not, hence the comparison of
    // rooms.
    if (!_layout || room != _layoutRoom) {
        _layout = std::make_shared<TextLayout>(LayOutText(_text, _style, room));
        _layoutRoom = room;
    }
    return *_layout;
}

} // namespace engine
