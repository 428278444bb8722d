/*
 * Builds UI objects and returns light handles on them, so that a screen reads as chains of calls.
 * Child-making calls go through Group, which adds a rectangle that fills its parent, and then put
 * an image, a label or other components on it. Strips, cells, spans and fills all end in Place,
 * which turns anchors and offsets into the rectangle's own terms. Restyling calls look up a
 * component that must already be there, so they come after the call that adds it. A handle holds
 * just a pointer to the rectangle and must not outlive it.
 */
#include "content/screens/Widget.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/presentation/ButtonClickEffect.h"
#include "game/presentation/LocalizedText.h"
#include "game/presentation/UIStarsController.h"

namespace content {

using engine::Color;
using engine::LayoutList;
using engine::TextStyle;
using engine::Vec2;

namespace {

constexpr int STAR_COUNT = 5;
constexpr std::string_view CONTENT = "Content";
constexpr float THUMB_WIDTH = 8;

// Takes a copy of the label's style, changes it and sets it back whole, so chained calls such as
// AlignLeft and OneLine each keep what the others set. The widget needs a label.
template <class Change>
Widget Restyled(Widget widget, Change change) {
    engine::Label& label = widget.Get<engine::Label>();
    TextStyle style = label.Style();
    change(style);
    label.SetStyle(style);
    return widget;
}

Widget List(Widget widget, LayoutList::Direction direction, float spacing) {
    LayoutList& list = widget.Add<LayoutList>();
    list._direction = direction;
    list._spacing = spacing;
    return widget;
}

} // namespace

// An object that already has a rectangle keeps it, so wrapping the same object twice gives two
// handles on one rectangle.
Widget::Widget(engine::SceneObject& object) : _rectangle(object.Find<engine::Rectangle>()) {
    if (!_rectangle) {
        _rectangle = &object.Add<engine::Rectangle>();
    }
}

Widget Widget::Screen(engine::Scene& scene, std::string name, ScreenOrder order) {
    // The enum's position becomes the canvas order, so reordering ScreenOrder restacks the
    // screens.
    return Widget(engine::Canvas::Overlay(scene.AddObject(std::move(name)), static_cast<int>(order)).Object());
}

Widget Widget::InWorld(engine::SceneObject& object, Vec2 size, float metresPerUnit) {
    return Widget(engine::Canvas::InWorld(object, size, metresPerUnit).Object());
}

Widget Widget::Group(std::string name) const {
    return Widget(engine::Rectangle::AddTo(Object(), std::move(name)).Object()).Fill(0);
}

Widget Widget::Box(std::string name, Color color, float radius) const {
    const Widget box = Group(std::move(name));
    engine::Image& image = box.Add<engine::Image>();
    image.SetColor(color);
    image.Style().cornerRadius = radius;
    return box;
}

Widget Widget::Panel(std::string name, Color color) const {
    return Box(std::move(name), color, theme::PANEL_RADIUS).Border().Shadow().CatchPointers();
}

Widget Widget::Text(std::string text, const TextStyle& style, Color color) const {
    const Widget widget = Group("Text");
    engine::Label& label = widget.Add<engine::Label>();
    label.SetText(std::move(text));
    label.SetStyle(style);
    label.SetColor(color);
    return widget;
}

Widget Widget::Translated(std::string key, const TextStyle& style, Color color) const {
    const Widget text = Text(std::move(key), style, color);
    // The label already holds the key as its text when this component joins it on the same object.
    text.Add<game::LocalizedText>();
    return text;
}

Widget Widget::Icon(std::string symbol, Color color) const {
    const Widget icon = Picture(engine::Sprite::Symbol(std::move(symbol))).Named("Icon");
    icon.Get<engine::Image>().SetColor(color);
    return icon;
}

Widget Widget::Picture(engine::Sprite sprite) const {
    const Widget picture = Group("Picture");
    picture.Add<engine::Image>().SetSprite(std::move(sprite));
    return picture;
}

Widget Widget::Button(std::string name, Color color, float radius) const {
    // Pressable reads the image's colour, so it has to follow Box, which sets it.
    const Widget button = Box(std::move(name), color, radius).Border(theme::HAIRLINE.WithAlpha(0.18f)).Pressable();
    button.Get<engine::Image>().Style().bottomShade = 0.8f;
    button.Add<engine::Button>();
    return button;
}

Widget Widget::TextButton(std::string name, std::string key, Color color) const {
    const Widget button = Button(std::move(name), color);
    // The insets run left, top, right, bottom: the text keeps a gap at the sides and has the
    // button's full height.
    button.Translated(std::move(key), theme::HEADING).Fill({theme::GAP, 0, theme::GAP, 0}).OneLine();
    return button;
}

Widget Widget::IconButton(std::string name, std::string symbol, Color color) const {
    const Widget button = Button(std::move(name), color, theme::ROUND);
    // The icon takes the middle 58% of each side: 58 units on a button of 100.
    button.Icon(std::move(symbol)).Span(Vec2(0.21f), Vec2(0.79f));
    return button;
}

Widget Widget::Stars() const {
    const Widget row = Group("Stars");
    auto& stars = row.Add<game::UIStarsController>();
    stars._fullStarSprite = engine::Sprite::Symbol("star");
    stars._emptyStarSprite = engine::Sprite::Symbol("star_border");
    for (int star = 0; star < STAR_COUNT; ++star) {
        // Each star fills a fifth of the row without a gap, so a row of 300 by 60 gives square
        // cells.
        stars._starImages.push_back(row.Icon("star", theme::GOLD).Cell(star, STAR_COUNT, 1, 0));
    }
    return row;
}

Widget Widget::Bar(std::string name, Color color) const {
    const Widget track = Box(std::move(name), theme::WELL, theme::ROUND);
    // The groove insets the fill by 4 on every side, which leaves a rim of the track showing
    // around it.
    track.Add<engine::Slider>()._fill = track.Group("Groove").Fill(4).Box("Fill", color, theme::ROUND);
    return track;
}

Widget Widget::Column(std::string name, float spacing) const {
    return List(Group(std::move(name)), LayoutList::Direction::Down, spacing);
}

Widget Widget::Row(std::string name, float spacing) const {
    return List(Group(std::move(name)), LayoutList::Direction::Right, spacing);
}

Widget Widget::ScrollList(std::string name, float spacing) const {
    const Widget list = Group(std::move(name));
    auto& view = list.Add<engine::ScrollView>();
    // Both anchors lie on the top edge, so the column starts with no height and follows the view's
    // width. It ends 24 units short of the right edge, three times the thumb's width, so that rows
    // stay clear of the thumb. The name is what Content() looks for.
    view._content = list.Column(std::string(CONTENT), spacing)
                        .Place(anchor::TOP_LEFT, anchor::TOP_RIGHT, Vec2(0), {-THUMB_WIDTH * 3, 0});
    view._thumb = list.Group("Track").Right(0, THUMB_WIDTH).Box("Thumb", theme::MUTED.WithAlpha(0.5f), theme::ROUND);
    return list;
}

Widget Widget::Dialogue(std::string name, Vec2 size) const {
    // The canvas group sits on the backdrop, the panel's parent, so showing or hiding it covers
    // both.
    const Widget dialogue = Box(std::move(name), theme::BACKDROP, 0).CatchPointers().Hidden();
    dialogue.Panel(std::string(CONTENT)).At(anchor::CENTRE, Vec2(0), size);
    return dialogue;
}

Widget Widget::Content() const {
    // The child is dereferenced unchecked: call this just on what ScrollList or Dialogue returned,
    // or on another widget with a child of that name.
    return Widget(*Object().FindChild(CONTENT));
}

Widget Widget::At(Vec2 point, Vec2 offset, Vec2 size) const {
    // An offset counts leftward from a right edge and downward from a top edge. For the bottom
    // right corner, offset {40, 40} and size {320, 104}, the corner is {-360, 40} and the opposite
    // one {-40, 144}.
    const Vec2 inward(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1);
    const Vec2 corner = offset * inward - size * point;
    return Place(point, point, corner, corner + size);
}

Widget Widget::Fill(Insets insets) const {
    // Offsets are measured from the anchors with y upward, so the right and top insets turn
    // negative.
    return Place(Vec2(0), Vec2(1), {insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Widget Widget::Top(float offset, float height, float inset) const {
    // An offset of 40 and a height of 80 span from 120 to 40 units below the parent's top edge.
    return Place(anchor::TOP_LEFT, anchor::TOP_RIGHT, {inset, -offset - height}, {-inset, -offset});
}

Widget Widget::Bottom(float offset, float height, float inset) const {
    return Place(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT, {inset, offset}, {-inset, offset + height});
}

Widget Widget::Left(float offset, float width, float inset) const {
    return Place(anchor::BOTTOM_LEFT, anchor::TOP_LEFT, {offset, inset}, {offset + width, -inset});
}

Widget Widget::Right(float offset, float width, float inset) const {
    return Place(anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, {-offset - width, inset}, {-offset, -inset});
}

Widget Widget::Cell(int index, int columns, int rows, float gap) const {
    const Vec2 count(columns, rows);
    // Rows are counted from the top but y grows upward, so the row is flipped: index 4 in 3
    // columns and 2 rows is column 1, row 0 from the bottom.
    const Vec2 cell(index % columns, rows - 1 - index / columns);
    const Vec2 min = cell / count;
    const Vec2 max = (cell + 1.0f) / count;
    // Shares the gap out so that all cells stay the same size and the outer ones touch the
    // parent's edges. With 3 columns and a gap of 20, the first cell gives up 13.3 on its right
    // and the second 6.7 on its left, 20 together.
    return Place(min, max, min * gap, (max - 1.0f) * gap);
}

Widget Widget::Span(Vec2 min, Vec2 max) const {
    return Place(min, max, Vec2(0), Vec2(0));
}

Widget Widget::Pivot(Vec2 pivot) const {
    // Makes up for the new pivot while the old one can still be read, so it must precede SetPivot.
    // For a width of 200, going from 0.5 to 0 moves the position by -100.
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + (pivot - Rect().Pivot()) * Rect().SizeDelta());
    Rect().SetPivot(pivot);
    return *this;
}

Widget Widget::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) const {
    // A list grows away from its pivot, so it gets one on its top or left edge. This comes first
    // because the position below is worked out from the pivot. It also undoes an earlier call to
    // Pivot on a list.
    if (const LayoutList* list = Object().Find<LayoutList>()) {
        Rect().SetPivot(list->_direction == LayoutList::Direction::Down ? anchor::TOP : anchor::LEFT);
    }
    Rect().SetAnchors(anchorMin, anchorMax);
    // The size is relative to the span of the anchors: Fill(10) gives -20 both ways, and with both
    // anchors on one point it is the full size.
    Rect().SetSizeDelta(offsetMax - offsetMin);
    Rect().SetAnchoredPosition(engine::Area{offsetMin, offsetMax}.At(Rect().Pivot()));
    return *this;
}

Widget Widget::Named(std::string name) const {
    Object().SetName(std::move(name));
    return *this;
}

Widget Widget::AlignLeft() const {
    return Restyled(*this, [](TextStyle& style) { style.horizontal = engine::HorizontalAlignment::Left; });
}

Widget Widget::AlignRight() const {
    return Restyled(*this, [](TextStyle& style) { style.horizontal = engine::HorizontalAlignment::Right; });
}

Widget Widget::AlignTop() const {
    return Restyled(*this, [](TextStyle& style) { style.vertical = engine::VerticalAlignment::Top; });
}

Widget Widget::OneLine() const {
    return Restyled(*this, [](TextStyle& style) { style.wraps = false; });
}

Widget Widget::Border(Color color, float width) const {
    engine::ImageStyle& style = Get<engine::Image>().Style();
    style.borderColor = color;
    style.borderWidth = width;
    return *this;
}

Widget Widget::Shadow() const {
    // A label keeps its shadow in its text style, other widgets in their image's, so one without a
    // label needs an image.
    if (Object().Find<engine::Label>()) {
        return Restyled(*this, [](TextStyle& style) { style.shadow = true; });
    }
    engine::ImageStyle& style = Get<engine::Image>().Style();
    style.shadowColor = engine::colors::BLACK.WithAlpha(0.4f);
    style.shadowBlur = 22;
    style.shadowOffset = {0, -6};
    return *this;
}

Widget Widget::Washed(Color wash) const {
    Get<engine::Graphic>().SetWash(wash);
    return *this;
}

Widget Widget::Pressable() const {
    auto& effect = Add<game::ButtonClickEffect>();
    effect._scaleAmount = 0.94f;
    // Remembers the colour as it is now; set the image's colour before this call.
    effect._normalColor = Get<engine::Image>().GetColor();
    effect._pressedColor = effect._normalColor.Shaded(0.72f);
    return *this;
}

Widget Widget::CatchPointers() const {
    Rect().SetCatchesPointers(true);
    return *this;
}

Widget Widget::Fading() const {
    Add<engine::CanvasGroup>();
    return *this;
}

Widget Widget::Hidden() const {
    // Brings its own canvas group, so do not chain it with Fading.
    auto& group = Add<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetTakesInput(false);
    return *this;
}

Widget Widget::Inactive() const {
    Object().SetActive(false);
    return *this;
}

} // namespace content
