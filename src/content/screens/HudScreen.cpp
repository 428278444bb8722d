/*
 * Builds the heads-up display and connects it to the game. Money, the club switch and the settings
 * button sit directly on the screen, while joystick, buttons, crosshair and info panel share a
 * group that fades out during a payment. Much of the look follows polled state: condition views
 * ask the game's managers each frame, so those must be registered by the time the first frame
 * runs. The money label and the crosshair are returned for the caller to connect.
 */
#include "content/screens/HudScreen.h"

#include "content/screens/ConditionView.h"
#include "content/screens/Controls.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerTrigger.h"
#include "game/core/InteractController.h"
#include "game/core/OpenCloseClub.h"
#include "game/core/PlayerRotationController.h"
#include "game/core/UIButtonsManager.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/HUD.h"
#include "game/presentation/UIInfo.h"
#include "game/tutorial/TutorialManager.h"

namespace content {

using engine::Vec2;

namespace {

constexpr float CHIP_HEIGHT = 120;
constexpr float CHIP_MARGIN = 32;
constexpr Vec2 CONTEXT_BUTTON{176, 150};
constexpr engine::Color RIM = theme::TEXT.WithAlpha(0.3f);

Widget Chip(Widget parent, std::string name) {
    return parent.Box(std::move(name), theme::GLASS, theme::ROUND).Border();
}

// Returns the empty label for the caller to fill. The text begins at 112, which is 16 units clear
// of the badge that ends at 14 + 82 = 96.
engine::Label& AddMoney(Widget hud) {
    const Widget chip = Chip(hud, "Money").At(anchor::TOP_LEFT, Vec2(CHIP_MARGIN), {390, CHIP_HEIGHT});
    const Widget badge = chip.Box("Badge", theme::CONFIRM, theme::ROUND).At(anchor::LEFT, {14, 0}, Vec2(82));
    badge.Icon("payments").Fill(16);
    return chip.Text("", theme::TITLE).Fill({112, 0, 32, 0}).OneLine().Get<engine::Label>();
}

/// Its ring opens over something that can be used.
engine::Image& AddCrosshair(Widget hud) {
    const Widget sight = hud.Group("Sight").At(anchor::CENTRE, Vec2(0), Vec2(68));
    const Widget rings = sight.Group("Rings");
    const auto ring = [&](std::string name, engine::Color color, float width, float inset) {
        const Widget shape = rings.Box(std::move(name), color, theme::ROUND).Fill(inset);
        shape.Get<engine::Image>().Style().ringWidth = width;
        return shape;
    };
    // The rings share one group, so a single scale moves them together. Without a target they
    // shrink to 0.66 of 68 units, about 45.
    rings.Add<ConditionView>(
        [&scene = hud.Object().GetScene()] {
            return scene.GetInjector().Get<game::InteractController>().CurrentInteractable != nullptr;
        },
        [rings](bool onTarget) {
            engine::tween::Scale(rings.Object(), engine::Vec3(onTarget ? 1 : 0.66f), SWITCH_SECONDS).UseUnscaledTime();
        });

    const engine::Color edge = theme::WELL.WithAlpha(0.6f);
    // Lies outside the rings' group, so it keeps its size while they scale. The edge is 68 - 2 *
    // 26 = 16 units wide and the dot in it 10.
    sight.Box("DotEdge", edge, theme::ROUND).Fill(26).Box("Dot", theme::TEXT, theme::ROUND).Fill(3);
    // A dark ring beneath the bright one keeps the sight visible on light ground. It is 13 wide
    // and the bright one 7 at an inset of 3, so 3 units of dark show on either side. It must be
    // added first to lie underneath.
    ring("Edge", edge, 13, 0);
    return ring("Crosshair", theme::TEXT, 7, 3).Washed(theme::TEXT.WithAlpha(0.55f)).Get<engine::Image>();
}

void AddInfoPanel(Widget hud) {
    const Widget panel = Chip(hud, "Info").At(anchor::CENTRE, {0, -170}, {200, 92}).Hidden();
    panel.Object().SetLocalScale(engine::Vec3(0));
    const Widget text = panel.Text("").Fill({108, 10, 38, 10}).AlignLeft();
    // Needs panel and text in place, as it measures them now: the text's insets make a frame of
    // 146 by 20. The text can thus be 820 - 146 = 674 wide before it wraps, and the panel does not
    // get smaller than 200 by 92.
    FitAround(panel, text, 820);

    auto& info = panel.Add<game::UIInfo>();
    info._text = text;
    info._image = panel.Picture().At(anchor::LEFT, {26, 0}, Vec2(66));
}

void AddJoystick(Widget hud) {
    // The zone is larger than what is seen of it: the base is inset by 70 and so 440 - 2 * 70 =
    // 300 across. The joystick component sits on the zone, not on the base.
    const Widget zone = hud.Group("Joystick").At(anchor::BOTTOM_LEFT, {30, 20}, Vec2(440));
    const Widget base = zone.Box("Base", theme::GLASS.WithAlpha(0.45f), theme::ROUND).Fill(70).Border(RIM, 3);
    const std::pair<const char*, Vec2> arrows[] = {{"expand_less", anchor::TOP},
                                                   {"expand_more", anchor::BOTTOM},
                                                   {"chevron_left", anchor::LEFT},
                                                   {"chevron_right", anchor::RIGHT}};
    for (const auto& [symbol, side] : arrows) {
        // Offsets count inward from the anchored side, whichever it is, so the sign is dropped.
        // The axis on which the side is centred gives 0.
        const Vec2 inward = glm::abs(side - anchor::CENTRE) * 24.0f;
        base.Icon(symbol, theme::TEXT.WithAlpha(0.55f)).At(side, inward, Vec2(56));
    }
    const Widget handle =
        zone.Box("Handle", theme::TEXT.WithAlpha(0.92f), theme::ROUND).At(anchor::CENTRE, Vec2(0), Vec2(128)).Shadow();
    handle.Get<engine::Image>().Style().bottomShade = 0.78f;

    auto& stick = zone.Add<engine::Joystick>();
    stick._handle = handle;
    stick._radius = 110;
}

// The name serves twice, as the button's name and within its translation key: "Sell" shows
// "Text_Sell_Key". The button is returned without a place, which the caller must give it.
Widget ContextButton(Widget parent, const std::string& name, std::string symbol, engine::Color tint) {
    const Widget button = parent.Button(name, theme::GLASS, theme::PANEL_RADIUS).Border(tint.WithAlpha(0.9f), 4);
    button.Icon(std::move(symbol), tint).At(anchor::TOP, {0, 20}, Vec2(68));
    button.Translated("Text_" + name + "_Key", {.size = 29, .weight = engine::FontWeight::Bold})
        .Bottom(20, 38, 14)
        .OneLine();
    return button;
}

/// The context buttons lie in an arc around the interact button, under the right thumb.
void AddButtons(Widget hud) {
    const Widget corner = hud.Group("Buttons");
    auto& buttons = corner.Add<game::UIButtonsManager>();

    const Widget halo = corner.Box("Halo", theme::GLASS.WithAlpha(0.45f), theme::ROUND)
                            .At(anchor::BOTTOM_RIGHT, {100, 110}, Vec2(260))
                            .Border(RIM, 3);
    const Widget interact = halo.Box("Interact", theme::ACCENT, theme::ROUND).Fill(18).Border(RIM, 3).Pressable();
    interact.Get<engine::Image>().Style().bottomShade = 0.72f;
    buttons._interactButton = interact.Add<engine::PointerTrigger>();
    buttons._interactIcon = interact.Icon("touch_app").Fill(50);
    // With no action at hand the button is dimmed to half. As this is above 0 it still takes
    // input, so a press can arrive while there is nothing to do.
    ShowWhile(
        halo, [&buttons] { return buttons.HasInteractAction(); }, 0.5f);

    const engine::Color plain = theme::TEXT;
    // Centred right above the interact button: 142 + 176 / 2 and 100 + 260 / 2 both come to 230
    // units from the right edge.
    buttons._sellButton =
        ContextButton(corner, "Sell", "sell", theme::MONEY).At(anchor::BOTTOM_RIGHT, {142, 396}, CONTEXT_BUTTON);
    buttons._takeButton =
        ContextButton(corner, "Take", "back_hand", plain).At(anchor::BOTTOM_RIGHT, {346, 346}, CONTEXT_BUTTON);

    // These three rarely show together, so each takes the place next to the thumb.
    const Widget row = corner.Row("Held").At(anchor::BOTTOM_RIGHT, {386, 165}, CONTEXT_BUTTON).Pivot(anchor::RIGHT);
    buttons._placeButton = ContextButton(row, "Place", "vertical_align_bottom", plain).Left(0, CONTEXT_BUTTON.x);
    buttons._closeButton = ContextButton(row, "Close", "inventory_2", plain).Left(0, CONTEXT_BUTTON.x);
    buttons._openButton = ContextButton(row, "Open", "unarchive", plain).Left(0, CONTEXT_BUTTON.x);
}

// Shows and changes whether the club is open. A click just asks for the change; knob, tint and
// caption follow the state by polling, so they are also right when something else changes it.
void AddClubSwitch(Widget hud) {
    const auto isOpen = [] { return game::OpenCloseClub::State; };
    const Widget track =
        Chip(hud, "ClubSwitch").At(anchor::TOP_LEFT, {CHIP_MARGIN, CHIP_MARGIN + CHIP_HEIGHT + 16}, {390, CHIP_HEIGHT});
    // Has to be added before `OnClick`, which looks for a button on the widget. A chip is a plain
    // box without one.
    auto& button = track.Add<engine::Button>();
    OnClick(track, [&scene = hud.Object().GetScene()] { scene.Find<game::OpenCloseClub>()->ChangeState(); });
    // The switch is locked until the tutorial is completed, and unlocks in the frame after that
    // without being told.
    track.Add<ConditionView>([] { return game::TutorialManager::IsTutorialCompleted; },
                             [&button](bool completed) { button.SetInteractable(completed); });

    // The two captions lie on opposite sides, each leaving 112 units for the knob: 10 of rim, 100
    // of knob and 2 to spare. While open, the knob is on the right and the text on the left.
    const Widget open =
        track.Translated("Text_ClubOpen_Key", theme::HEADING, theme::MONEY).Fill({32, 0, 112, 0}).OneLine();
    const Widget closed =
        track.Translated("Text_ClubClosed_Key", theme::HEADING, theme::DANGER).Fill({112, 0, 32, 0}).OneLine();
    track.Add<ConditionView>(isOpen, [=](bool state) {
        open.Get<engine::Label>().SetEnabled(state);
        closed.Get<engine::Label>().SetEnabled(!state);
    });

    // The track is placed by now, which the knob's reach depends on. Coming after the captions,
    // the knob is drawn over them.
    const Widget knob = AddKnob(track, isOpen);
    // Gives the knob a second condition view next to the one that slides it; both ask the same
    // question and run for the same time.
    TintWhile(knob, isOpen, theme::CONFIRM, theme::DANGER);
    knob.Icon("storefront").Fill(19);
}

} // namespace

HudParts AddHud(engine::Scene& scene, engine::Action openSettings) {
    const Widget hud = Widget::Screen(scene, "Hud", ScreenOrder::Hud).Fading();
    hud.Add<game::HUD>()._canvasGroup = hud;

    // Added first, so that the controls and buttons that follow lie on top of it.
    hud.Group("Look").Add<game::PlayerRotationController>();
    // The player is held still during a payment, and its panels lie where these are.
    const Widget controls = hud.Group("Controls");
    // The alpha falls to 0 by default, so the controls also stop taking input while a payment
    // panel is active. What hangs directly on `hud` is not affected.
    ShowWhile(controls, [&scene] { return !scene.GetInjector().Get<game::CheckoutManager>().ActivePanel(); });
    AddJoystick(controls);
    AddButtons(controls);
    AddInfoPanel(controls);
    AddClubSwitch(hud);
    OnClick(hud.IconButton("Settings", "settings", theme::GLASS)
                .At(anchor::TOP_RIGHT, Vec2(CHIP_MARGIN), Vec2(CHIP_HEIGHT)),
            std::move(openSettings));
    // The crosshair goes into the controls and vanishes with them during a payment, whereas the
    // money stays in view.
    return {AddMoney(hud), AddCrosshair(controls)};
}

} // namespace content
