/*
 * Builds the dialogue in which the player accepts or declines a customer's reservation. It lays
 * out a header with the customer's name and a notice that no table is free, a speech box and two
 * buttons. All of them are handed to ClientReservationUI, which sits on the dialogue itself and
 * not on the panel.
 */
#include "content/screens/ReservationDialogue.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/Widget.h"
#include "game/customers/ClientReservationUI.h"

namespace content {

using engine::Vec2;

void AddReservationDialogue(engine::Scene& scene) {
    constexpr Vec2 SIZE{1080, 464};
    constexpr Vec2 BUTTON{490, theme::BUTTON_HEIGHT};
    // Used as the header's height and as the badge's width, which makes the badge a circle. The
    // name starts 24 units after it.
    constexpr float HEADER = 84;

    const Widget dialogue =
        Widget::Screen(scene, "ReservationScreen", ScreenOrder::Dialogue).Dialogue("Reservation", SIZE);
    // Low on the screen and over a light backdrop, to leave the customer's face and the instructor in view.
    const Widget panel = dialogue.Content().At(anchor::BOTTOM, {0, theme::MARGIN}, SIZE);
    dialogue.Get<engine::Image>().SetColor(theme::BACKDROP.WithAlpha(0.3f));
    auto& view = dialogue.Add<game::ClientReservationUI>();

    const Widget header = panel.Group("Header").Top(24, HEADER, theme::MARGIN);
    header.Box("Badge", theme::ACCENT, theme::ROUND).Left(0, HEADER).Icon("person").Fill(14);
    view._clientNameText = header.Text("", theme::TITLE).Fill({HEADER + 24, 0, 0, 0}).AlignLeft().OneLine();
    view._notAvailibeText =
        header.Translated("Text_NoFreeTable_Key", theme::BODY, theme::DANGER).Right(0, 480).AlignRight();

    // The header ends at 24 + 84 = 108, so the box starts 16 below it. It ends at 292, which
    // leaves 172 units for the buttons.
    const Widget speech = panel.Box("Speech", theme::WELL).Top(124, 168, theme::MARGIN);
    view._clientDescriptionText = speech.Text("", {.size = 38}).Fill({32, 10, 32, 10}).AlignLeft();

    view._cancelBtn = panel.TextButton("DeclineReservation", "Text_Cancel_Key", theme::NEUTRAL)
                          .At(anchor::BOTTOM_LEFT, {theme::MARGIN, 36}, BUTTON);
    view._okBtn = panel.TextButton("AcceptReservation", "Text_Ok_Key", theme::CONFIRM)
                      .At(anchor::BOTTOM_RIGHT, {theme::MARGIN, 36}, BUTTON);
    view._clickSfx = sounds::CLICK;
    view._showSfx = sounds::RESERVATION_OPEN;
}

} // namespace content
