#include "content/screens/AdvertisementScreen.h"

#include "content/screens/Widget.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/LocalizationManager.h"

#include <array>

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr std::array TEST_BARS{theme::GOLD,   theme::MONEY,         Color::Hex(0x3FD4F0),
                               theme::ACCENT, Color::Hex(0xF05BD0), theme::DANGER};

/// Components do not start while the game is paused, so a self-translating text would show its key.
Widget Say(Widget parent, const std::string& key, const engine::TextStyle& style, Color color = theme::TEXT) {
    // The text is looked up once, while the screen is built, and does not follow a later change of
    // language.
    return parent.Text(game::LocalizationManager::GetTranslate(key), style, color);
}

} // namespace

void BuildAdvertisementScreen(engine::SceneObject& root, engine::Action close, engine::Action click) {
    root.SetName("Advertisement");
    // The highest possible order, to put the advertisement above the other canvases.
    engine::Canvas::Overlay(root, std::numeric_limits<int>::max());
    const Widget card = Widget(root).Box("AdCard", theme::CARD, 0);
    card.Get<engine::Image>().Style().bottomShade = 0.35f;
    // The card itself is a button, so `click` belongs to its whole area and `close` only to the
    // button below.
    card.Add<engine::Button>().OnClick.Add(&root, std::move(click));

    const Widget set = card.Panel("Set", theme::WELL).At(anchor::CENTRE, {0, 170}, {640, 380});
    const Widget picture = set.Group("Bars").Fill(28);
    // The number of cells comes from the array, so a colour can be added there alone.
    for (int bar = 0; bar < std::ssize(TEST_BARS); ++bar) {
        picture.Box("Bar", TEST_BARS[bar], 14).Cell(bar, std::ssize(TEST_BARS), 1, 8);
    }
    set.Box("Badge", theme::WELL, theme::ROUND).At(anchor::CENTRE, Vec2(0), Vec2(180)).Icon("campaign").Fill(34);

    Say(card, "Text_TestAd_Key", theme::DISPLAY).At(anchor::CENTRE, {0, -110}, {1400, 100});
    Say(card, "Text_TestAdHint_Key", theme::BODY, theme::MUTED).At(anchor::CENTRE, {0, -190}, {1400, 60});

    const Widget button = card.Button("CloseAd").At(anchor::CENTRE, {0, -320}, {520, 120});
    Say(button, "Text_BackToGame_Key", theme::HEADING).Fill(theme::GAP);
    button.Get<engine::Button>().OnClick.Add(&root, std::move(close));
}

} // namespace content
