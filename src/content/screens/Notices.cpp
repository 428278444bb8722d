#include "content/screens/Notices.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/Controls.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/MoneyPopup.h"
#include "game/presentation/MoneyPopupManager.h"
#include "game/presentation/UITargetIndicator.h"

namespace content {

using engine::Vec2;

namespace {

game::MoneyPopup& BuildMoneyPopup(engine::SceneObject& root) {
    root.SetName("MoneyPopup");
    const Widget body = Widget(root).Fading();
    auto& popup = body.Add<game::MoneyPopup>();
    popup._canvasGroup = body;
    // Lifted off the crosshair, where every popup starts.
    const Widget pill =
        body.Box("Pill", theme::WELL.WithAlpha(0.88f), theme::ROUND).At(anchor::CENTRE, {0, 76}, {160, 100});
    const Widget text = pill.Text("", theme::DISPLAY).Fill({34, 4, 34, 4});
    FitAround(pill, text, 600);
    popup._textComponent = text;
    return popup;
}

} // namespace

void AddToast(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "Toasts", ScreenOrder::Toast);
    const Widget toast = screen.Box("Toast", theme::WELL, 44)
                             .At(anchor::BOTTOM, {0, 24}, {240, 88})
                             .Pivot(anchor::BOTTOM)
                             .Border(theme::TEXT.WithAlpha(0.25f))
                             .Shadow()
                             .Hidden();
    const Widget text = toast.Text("", {.size = 38, .weight = engine::FontWeight::Bold}).Fill({44, 14, 44, 14});
    FitAround(toast, text, 1040);

    auto& messages = screen.Add<game::MessageManager>();
    messages._messageText = text;
    messages._canvasGroup = toast;
    messages._audioClip = sounds::TOAST;
}

void AddMoneyPopups(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "MoneyPopups", ScreenOrder::Popups);
    auto& popups = screen.Add<game::MoneyPopupManager>();
    popups._popupTemplate = BuildMoneyPopup;
    popups._canvasTransform = screen;
}

void AddTargetIndicator(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "TargetIndicator", ScreenOrder::Indicator).Hidden();
    auto& indicator = screen.Add<game::UITargetIndicator>();
    indicator._indicatorImage = screen.Icon("error").At(anchor::CENTRE, Vec2(0), Vec2(88)).Shadow();
    indicator._arrowImage = screen.Icon("navigation").At(anchor::CENTRE, Vec2(0), Vec2(56)).Shadow();
    indicator._arrowOffset = 68;
    indicator._edgeBuffer = 96;
}

} // namespace content
