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
    const Widget body = Widget(root).At(anchor::CENTRE, Vec2(0), {600, 120}).Fading();
    auto& popup = body.Add<game::MoneyPopup>();
    popup._canvasGroup = body;
    // Lifted off the crosshair, where every popup starts.
    popup._textComponent = body.Text("", theme::DISPLAY).Fill({0, -70, 0, 70}).Shadow();
    return popup;
}

} // namespace

void AddToast(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "Toasts", ScreenOrder::Toast);
    const Widget toast = screen.Box("Toast", theme::WELL.WithAlpha(0.96f), 44)
                             .At(anchor::BOTTOM, {0, 36}, {240, 88})
                             .Pivot(anchor::BOTTOM)
                             .Border(theme::TEXT.WithAlpha(0.25f))
                             .Shadow()
                             .Hidden();
    const Widget text = toast.Text("", theme::HEADING).Fill({44, 16, 44, 16});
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
