#pragma once

#include "content/screens/Theme.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"

namespace content {

/// The overlay canvases, from the bottom up. The HUD's controls lie over the target indicator, which may stop on them
/// at the edge of the screen.
enum class ScreenOrder { Indicator, Hud, Payment, Shop, Dialogue, Instructor, Settings, Popups, Toast };

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr engine::Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr engine::Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr engine::Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A handle on a UI object, with the words that screens are described in:
///
///     Widget card = screen.Panel("Card").At(anchor::CENTRE, {0, 0}, {900, 600});
///     view._titleText = card.Text("", theme::TITLE).Top(40, 80, 40).AlignLeft();
///     view._okBtn = card.TextButton("Ok", "Text_Ok_Key").At(anchor::BOTTOM_RIGHT, {40, 40}, {320, 104});
///
/// A new child fills its parent until it is placed. Placing leaves the pivot in the middle, so that it scales and
/// turns about its centre.
class Widget {
public:
    /// Gives the object a rectangle if it has none, as the root of a template needs.
    explicit Widget(engine::SceneObject& object);
    /// A new overlay canvas at the top of the scene.
    static Widget Screen(engine::Scene& scene, std::string name, ScreenOrder order);
    /// Makes the object a canvas in the world; see `engine::Canvas::InWorld`.
    static Widget InWorld(engine::SceneObject& object, engine::Vec2 size, float metresPerUnit);

    engine::SceneObject& Object() const { return _rectangle->Object(); }
    engine::Rectangle& Rect() const { return *_rectangle; }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return Object().Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return Object().Get<T>();
    }
    /// A widget can be assigned to a reference to its object or to any of its components.
    template <class T>
    operator engine::Ref<T>() const {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return Object();
        } else {
            return Get<T>();
        }
    }

    // Children.

    /// Nothing to see: a place for others.
    Widget Group(std::string name) const;
    /// A flat rounded shape.
    Widget Box(std::string name, engine::Color color = theme::CARD, float radius = theme::CARD_RADIUS) const;
    /// A window, with an edge and a shadow. It catches pointers.
    Widget Panel(std::string name, engine::Color color = theme::PANEL) const;
    Widget Text(std::string text, const engine::TextStyle& style = theme::BODY,
                engine::Color color = theme::TEXT) const;
    /// A text that follows the language.
    Widget Translated(std::string key, const engine::TextStyle& style = theme::BODY,
                      engine::Color color = theme::TEXT) const;
    /// A symbol of the icon font.
    Widget Icon(std::string symbol, engine::Color color = theme::TEXT) const;
    Widget Picture(engine::Sprite sprite = {}) const;
    /// A blank button that gives way when pressed. Its `Image` and its `Button` are on the one object.
    Widget Button(std::string name, engine::Color color = theme::ACCENT, float radius = theme::CARD_RADIUS) const;
    Widget TextButton(std::string name, std::string key, engine::Color color = theme::ACCENT) const;
    /// A round one.
    Widget IconButton(std::string name, std::string symbol, engine::Color color = theme::NEUTRAL) const;
    /// Five stars with their `game::UIStarsController`. Make it five times as wide as it is high.
    Widget Stars() const;
    /// A track with an `engine::Slider`.
    Widget Bar(std::string name, engine::Color color = theme::ACCENT) const;
    /// Children line up from the top, or from the left, and the list takes their length. Give them theirs with `Top`
    /// or `Left`, and place the list itself with `At`, `Top` or `Left`: it grows away from its top or left edge.
    Widget Column(std::string name, float spacing = theme::GAP) const;
    Widget Row(std::string name, float spacing = theme::GAP) const;
    /// An `engine::ScrollView` with a thumb at its right edge. Its rows go into `Content()`.
    Widget ScrollList(std::string name, float spacing = theme::GAP) const;
    /// A hidden canvas group over the whole screen: a backdrop that catches pointers, and a panel of that size in the
    /// middle, which is its `Content()`.
    Widget Dialogue(std::string name, engine::Vec2 size) const;
    /// The inside of a scroll list or a dialogue.
    Widget Content() const;

    // Placing.

    /// Lays the widget's `point` on the same point of its parent, and moves it by `offset`: inward from an edge, and
    /// right or up from a middle.
    Widget At(engine::Vec2 point, engine::Vec2 offset, engine::Vec2 size) const;
    Widget Fill(float inset) const { return Fill({inset, inset, inset, inset}); }
    Widget Fill(Insets insets) const;
    /// A strip along one edge of the parent, `offset` from it, that stops `inset` short of both its ends.
    Widget Top(float offset, float height, float inset = 0) const;
    Widget Bottom(float offset, float height, float inset = 0) const;
    Widget Left(float offset, float width, float inset = 0) const;
    Widget Right(float offset, float width, float inset = 0) const;
    /// Fills one cell of a grid over the parent, counted by rows from the top left.
    Widget Cell(int index, int columns, int rows, float gap = theme::GAP) const;
    /// Fills the box between these fractions of the parent.
    Widget Span(engine::Vec2 min, engine::Vec2 max) const;
    /// Moves the pivot, and leaves the widget where it is.
    Widget Pivot(engine::Vec2 pivot) const;

    // Touching up.

    Widget Named(std::string name) const;
    Widget AlignLeft() const;
    Widget AlignRight() const;
    Widget AlignTop() const;
    /// The text shrinks where it would have wrapped.
    Widget OneLine() const;
    Widget Border(engine::Color color = theme::HAIRLINE, float width = 2) const;
    /// Under a shape or a text.
    Widget Shadow() const;
    /// Of an image or a text whose colour the rules set.
    Widget Washed(engine::Color wash = theme::SIGNAL_WASH) const;
    /// The image shrinks and darkens under a finger, and comes back to the colour that it has now.
    Widget Pressable() const;
    Widget CatchPointers() const;
    /// Adds a canvas group.
    Widget Fading() const;
    /// Adds a canvas group that is transparent and takes no input.
    Widget Hidden() const;
    Widget Inactive() const;

private:
    Widget Place(engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin, engine::Vec2 offsetMax) const;

    engine::Rectangle* _rectangle;
};

} // namespace content
