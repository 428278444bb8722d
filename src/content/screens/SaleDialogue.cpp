/*
 * Builds the dialogue that asks whether to sell a component, with its picture, its title, the
 * money it brings and two buttons. The widgets are handed to SellView on the dialogue, which fills
 * them in and answers the buttons.
 */
#include "content/screens/SaleDialogue.h"

#include "content/screens/Showcase.h"
#include "game/club/SellView.h"

namespace content {

using engine::Vec2;

void AddSaleDialogue(engine::Scene& scene) {
    const Widget dialogue = Widget::Screen(scene, "Sale", ScreenOrder::Dialogue).Dialogue("Sale dialogue", {1000, 540});
    const Widget inside = dialogue.Content().Group("Inside").Fill(theme::MARGIN);
    auto& view = dialogue.Add<game::SellView>();

    const Widget offer = inside.Group("Offer").Top(0, 320);
    view._icon = AddShowcase(offer.Group("Showcase").Left(0, 320));

    // The left inset skips the showcase of 320 and one margin. In the height of 320 the title
    // takes 190 and the refund 116, which leaves 14 between them.
    const Widget terms = offer.Group("Terms").Fill({320 + theme::MARGIN, 0, 0, 0});
    view._titleText = terms.Text("", {.size = 48, .weight = engine::FontWeight::Bold}).Top(0, 190).AlignLeft();
    const Widget refund = terms.Box("Refund", theme::WELL).Bottom(0, 116);
    refund.Icon("payments", theme::MONEY).At(anchor::LEFT, {28, 0}, Vec2(64));
    view._priceText = refund.Text("", theme::DISPLAY, theme::MONEY).Fill({112, 0, 28, 0}).AlignRight();

    const Widget buttons = inside.Group("Buttons").Bottom(0, theme::BUTTON_HEIGHT);
    view._cancleBtn = buttons.TextButton("Cancel sale", "Text_Cancel_Key", theme::NEUTRAL).Cell(0, 2, 1);
    view._okBtn = buttons.TextButton("Confirm sale", "Text_Sell_Key", theme::CONFIRM).Cell(1, 2, 1);
}

} // namespace content
