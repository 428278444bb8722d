/*
 * Builds the till for cash payments: a display of four amounts, a drawer of note and coin buttons,
 * and a row of commands. The amounts are stored in the payment panel itself, the buttons and the
 * drawer's sounds in its `_buttons`. The panel component is added first, so that each helper has
 * something to write to. Last comes the dish for the change, which is built in the scene in front
 * of the camera and not in this widget tree.
 */
#include "content/screens/CashDrawer.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/ChangeDish.h"
#include "game/payment/CashPaymentPanel.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float PADDING = 22;
constexpr Color PRINT = Color::Hex(0x14301F);
constexpr Color COPPER = Color::Hex(0xDD8F5C);
constexpr Color SILVER = Color::Hex(0xD3D8E4);

/// One amount of the till's display, under its caption.
Widget Readout(Widget display, int cell, std::string key, Color color) {
    // The four fields form a grid of two by two, so cells 0 and 1 are the upper row and cells 2
    // and 3 the lower one.
    const Widget field = display.Box("Readout", theme::WELL).Cell(cell, 2, 2, 14);
    field.Translated(std::move(key), theme::CAPTION, theme::MUTED).Top(10, 36, theme::GAP).OneLine();
    // Returns the amount and not the field around it, because the panel writes to the text.
    return field.Text("", theme::TITLE, color).Bottom(6, 66, 34).OneLine();
}

void AddDisplay(Widget display, game::CashPaymentPanel& till) {
    till._totalText = Readout(display, 0, "Text_Total_Key", theme::TEXT);
    till._receivedText = Readout(display, 1, "Text_CashReceived_Key", theme::TEXT);
    till._changeText = Readout(display, 2, "Text_ChangeDue_Key", theme::GOLD);
    till._givingText = Readout(display, 3, "Text_ChangeGiven_Key", theme::TEXT);
}

Widget Note(Widget notes, int cell, int dollars, Color color) {
    const Widget well = notes.Box("Well", theme::WELL, 16).Cell(cell, 5, 1, 10);
    // The stack ends 8 units above the bottom of the well and the note 18, so a strip of 10 in a
    // darker shade shows below the note like the edge of a pile.
    well.Box("Stack", color.Shaded(0.55f), 8).Fill({10, 20, 10, 8});
    const Widget note = well.Button(fmt::format("Bill{}", dollars), color, 8).Fill({8, 8, 8, 18});
    // Setting a ring width turns the filled box into an outline, here 3 units wide.
    note.Box("Frame", PRINT.WithAlpha(0.35f), 6).Fill(8).Get<engine::Image>().Style().ringWidth = 3;
    note.Box("Medallion", theme::TEXT.WithAlpha(0.75f), theme::ROUND).At(anchor::CENTRE, Vec2(0), Vec2(84));
    note.Text(std::to_string(dollars), {.size = 46, .weight = engine::FontWeight::Bold}, PRINT);
    note.Text("$", theme::CAPTION, PRINT.WithAlpha(0.7f)).Top(9, 40);
    note.Text("$", theme::CAPTION, PRINT.WithAlpha(0.7f)).Bottom(9, 40);
    return note;
}

Widget Coin(Widget coins, int cell, int cents, Color metal) {
    const Widget well = coins.Box("Well", theme::WELL, 16).Cell(cell, 5, 1, 10);
    // Has a fixed square size instead of filling the well, as it would not stay round otherwise.
    // In the row of 134 units, 116 leaves 9 above and below.
    const Widget coin =
        well.Button(fmt::format("Coin{}", cents), metal, theme::ROUND).At(anchor::CENTRE, Vec2(0), Vec2(116));
    coin.Box("Rim", metal.Shaded(0.62f), theme::ROUND).Fill(7).Get<engine::Image>().Style().ringWidth = 3;
    coin.Text(fmt::format("{}¢", cents), {.size = 36, .weight = engine::FontWeight::Bold}, metal.Shaded(0.22f));
    return coin;
}

// The number given to `Note` or `Coin` sets just the button's name and its print. It has to agree
// with the field that receives the button, or the customer's change would be counted from the
// wrong key.
void AddDrawer(Widget drawer, game::CashPaymentButtons& keys) {
    const Widget notes = drawer.Group("Notes").Top(14, 208, 14);
    keys._1BillBtn = Note(notes, 0, 1, Color::Hex(0xA6D99B));
    keys._5BillBtn = Note(notes, 1, 5, Color::Hex(0x8FD0E8));
    keys._10BillBtn = Note(notes, 2, 10, Color::Hex(0xF2CC82));
    keys._20BillBtn = Note(notes, 3, 20, Color::Hex(0xC3ADF0));
    keys._50BillBtn = Note(notes, 4, 50, Color::Hex(0xF2A3B5));

    // The notes end at 14 + 208 = 222 and the coins begin at 380 - 14 - 134 = 232, so 10 units
    // part the two rows.
    const Widget coins = drawer.Group("Coins").Bottom(14, 134, 14);
    keys._1CBtn = Coin(coins, 0, 1, COPPER);
    keys._5CBtn = Coin(coins, 1, 5, COPPER);
    keys._10CBtn = Coin(coins, 2, 10, SILVER);
    keys._20CBtn = Coin(coins, 3, 20, SILVER);
    keys._50CBtn = Coin(coins, 4, 50, theme::GOLD);

    keys._cashSfx = sounds::BANKNOTE;
    keys._coinSfx = sounds::COIN;
}

void AddCommands(Widget row, game::CashPaymentButtons& keys) {
    const auto iconKey = [&](const std::string& name, std::string symbol, Color color, int cell) {
        const Widget key = row.Button(name, color).Cell(cell, 4, 1, 14);
        key.Icon(std::move(symbol)).At(anchor::TOP, {0, 8}, Vec2(52));
        // The name also forms the translation key: "CashBack" looks up "Text_CashBack_Key".
        // Renaming a button here therefore needs a matching text.
        key.Translated("Text_" + name + "_Key", theme::CAPTION).Bottom(8, 36, 10).OneLine();
        return key;
    };
    keys._clearBtn = iconKey("CashClear", "close", theme::DANGER, 0);
    keys._backBtn = iconKey("CashBack", "undo", theme::NEUTRAL, 1);
    // The second of two columns covers the last two of the four used above. Both grids need the
    // same gap of 14 for the edges to line up: in 716 units a small key is 168.5 wide and OK is 2
    // * 168.5 + 14 = 351.
    keys._okBtn = row.TextButton("CashOk", "Text_Ok_Key", theme::CONFIRM).Cell(1, 2, 1, 14);
}

} // namespace

game::CashPaymentPanel& AddCashDrawer(Widget panel) {
    auto& till = panel.Add<game::CashPaymentPanel>();
    till._openSfx = sounds::DRAWER_OPEN;
    till._clickSfx = sounds::CLICK;

    const Widget casing = panel.Panel("Till").At(anchor::BOTTOM_RIGHT, {theme::MARGIN, theme::TOAST_LANE}, {760, 806});
    AddDisplay(casing.Group("Display").Top(PADDING, 234, PADDING), till);
    AddDrawer(casing.Box("Drawer", theme::NEUTRAL).Top(272, 380, PADDING), till._buttons);
    AddCommands(casing.Group("Commands").Bottom(PADDING, theme::BUTTON_HEIGHT, PADDING), till._buttons);
    // Hangs above the casing: it starts 72 units over the top edge and is 62 high, which leaves a
    // gap of 10.
    const Widget hint = casing.Box("Hint", theme::GLASS, theme::ROUND).At(anchor::TOP_LEFT, {0, -72}, {630, 62});
    hint.Translated("Text_CashHint_Key", theme::CAPTION).Fill({24, 0, 24, 0}).OneLine();
    // The dish takes the till's present height as the one where it is fully shown, and looks for a
    // canvas group on the till's parent. The panel must thus be nested and placed before this
    // call, and the scene must have its main camera.
    AddChangeDish(till);
    return till;
}

} // namespace content
