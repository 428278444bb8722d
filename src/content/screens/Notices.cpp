/*
 * Builds three kinds of notice, each on a screen of its own: toasts, money popups and the
 * indicator that points at a target. Each function lays out the widgets and hands them to the game
 * component that drives them. Distances which those components take in pixels go through
 * ScreenScaled, so they follow the size of the canvas.
 */
#include "content/screens/Notices.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/ConditionView.h"
#include "content/screens/Controls.h"
#include "content/screens/ScreenScaled.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/MoneyPopup.h"
#include "game/presentation/MoneyPopupManager.h"
#include "game/presentation/UITargetIndicator.h"

namespace content {

using engine::Vec2;

namespace {

// Shared by the toast and the money popup, so that both have the same edge.
constexpr engine::Color NOTICE_EDGE = theme::TEXT.WithAlpha(0.4f);

/// A toast tells its kind by the colour of its text; the symbol tells it too.
void AddToastSymbols(Widget toast, const engine::Label& text) {
    // The colours are compared exactly with that of the label, so they must equal the ones the
    // toast's text is given. A text in another colour shows no symbol.
    const std::pair<engine::Color, const char*> kinds[] = {
        {engine::colors::YELLOW, "info"}, {engine::colors::RED, "error"}, {engine::colors::GREEN, "check_circle"}};
    for (const auto& [color, symbol] : kinds) {
        // The three icons lie on the same spot, and the condition of each lets at most one of them
        // show.
        const Widget icon = toast.Icon(symbol, color).At(anchor::LEFT, {20, 0}, Vec2(52)).Washed();
        icon.Add<ConditionView>([&text, kind = color] { return text.GetColor() == kind; },
                                [icon](bool shown) { icon.Get<engine::Image>().SetEnabled(shown); });
    }
}

// Serves as the manager's template: a function that furnishes the given root, in place of an
// object to copy.
game::MoneyPopup& BuildMoneyPopup(engine::SceneObject& root) {
    root.SetName("MoneyPopup");
    const Widget body = Widget(root).Fading();
    auto& popup = body.Add<game::MoneyPopup>();
    popup._canvasGroup = body;
    // Lifted off the crosshair, where every popup starts.
    const Widget pill = body.Box("Pill", theme::WELL, theme::ROUND)
                            .At(anchor::CENTRE, {0, 96}, {160, 104})
                            .Border(NOTICE_EDGE, 3)
                            .Shadow();
    const Widget text = pill.Text("", theme::DISPLAY).Fill({38, 4, 38, 4}).Washed();
    FitAround(pill, text, 600);
    popup._textComponent = text;
    return popup;
}

} // namespace

void AddToast(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "Toasts", ScreenOrder::Toast);
    const Widget toast = screen.Box("Toast", theme::WELL, 44)
                             .At(anchor::BOTTOM, {0, 12}, {240, 88})
                             .Pivot(anchor::BOTTOM)
                             .Border(NOTICE_EDGE, 3)
                             .Shadow()
                             .Hidden();
    // The left inset clears the symbol, which ends at 20 + 52 = 72, and leaves a gap of 16 before
    // the text.
    const Widget text = toast.Text("", {.size = 36, .weight = engine::FontWeight::Bold}).Fill({88, 6, 40, 6}).Washed();
    FitAround(toast, text, 1000);
    AddToastSymbols(toast, text.Get<engine::Label>());

    auto& messages = screen.Add<game::MessageManager>();
    messages._messageText = text;
    // The group is the toast's own, while the manager sits on the screen above it, so hiding the
    // toast leaves the manager's object alone.
    messages._canvasGroup = toast;
    messages._audioClip = sounds::TOAST;
}

void AddMoneyPopups(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "MoneyPopups", ScreenOrder::Popups);
    auto& popups = screen.Add<game::MoneyPopupManager>();
    popups._popupTemplate = BuildMoneyPopup;
    popups._canvasTransform = screen;
    // At 1.5 pixels to a unit the popup moves 225 pixels. ScreenScaled calls this at once, so the
    // distance is set from the start.
    screen.Add<ScreenScaled>([&popups](float pixels) { popups._moveDistance = 150 * pixels; });
}

// The edge buffer of 226 units equals the instructor panel's least height of 176 plus half the
// icon's 100, so the icon's upper edge just clears a panel of that height.
void AddTargetIndicator(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "TargetIndicator", ScreenOrder::Indicator).Hidden();
    auto& indicator = screen.Add<game::UITargetIndicator>();
    indicator._indicatorImage = screen.Icon("error").At(anchor::CENTRE, Vec2(0), Vec2(100)).Shadow().Washed();
    indicator._arrowImage = screen.Icon("navigation").At(anchor::CENTRE, Vec2(0), Vec2(68)).Shadow().Washed();
    indicator._arrowOffset = 78;
    // Far enough in to show below the instructor.
    screen.Add<ScreenScaled>([&indicator](float pixels) { indicator._edgeBuffer = 226 * pixels; });
}

} // namespace content
