/*
 * Builds the two halves of the card payment view and hands the payment panel each part that it
 * fills or listens to. The panel component is added before anything else, since the helpers then
 * store their texts, buttons and line column in its fields. Texts that the panel fills start out
 * empty, while fixed captions go in by translation key. The receipt lines are not created here:
 * the panel gets a builder for them and a column to put them in.
 */
#include "content/screens/CardTerminal.h"

#include "content/catalogue/Sounds.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/PaymentItem.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color PAPER = Color::Hex(0xFBF6EA);
constexpr Color INK = Color::Hex(0x24223A);
constexpr Color FAINT_INK = Color::Hex(0x5F5B74);
constexpr Color CASING = Color::Hex(0x2B2D3C);
constexpr Color TRIM = Color::Hex(0x565A74);
constexpr Color KEY = Color::Hex(0xE4E6F2);
constexpr Color SCREEN = Color::Hex(0x0B1A1C);
constexpr Color SCREEN_TEXT = Color::Hex(0xB5F7E4);
constexpr Color AMBER = Color::Hex(0xDB9A1F);

// Serves as a template, so it builds under whatever root it is given and keeps no state of its
// own. The name leaves 150 units free on the right for the price, which is 140 wide. Of the line's
// height of 92, the upper part takes 48 and the lower one 38 with 4 below it, which leaves 2
// between them.
game::PaymentItem& BuildReceiptLine(engine::SceneObject& root) {
    const Widget line = Widget(root).Named("ReceiptLine").Top(0, 92);
    const Widget upper = line.Group("Item").Top(0, 48);
    const Widget lower = line.Group("Detail").Bottom(4, 38);
    auto& item = line.Add<game::PaymentItem>();
    item._nameText = upper.Text("", theme::HEADING, INK).Fill({0, 0, 150, 0}).AlignLeft().OneLine();
    item._priceTotalText = upper.Text("", theme::HEADING, INK).Right(0, 140).AlignRight().OneLine();
    item._unitText = lower.Text("", theme::CAPTION, FAINT_INK).Left(0, 260).AlignLeft().OneLine();
    item._priceText = lower.Text("", theme::CAPTION, FAINT_INK).Right(0, 200).AlignRight().OneLine();
    return item;
}

void AddDashes(Widget strip) {
    constexpr int DASHES = 20;
    for (int dash = 0; dash < DASHES; ++dash) {
        strip.Box("Dash", FAINT_INK.WithAlpha(0.6f), 0).Cell(dash, DASHES, 1, 9);
    }
}

void AddReceipt(Widget panel, game::CardPaymaentPanel& terminal) {
    constexpr Vec2 SIZE{560, 636};
    constexpr int TEETH = 14;
    // 560 / 14 = 40 units per tooth, so a whole number of teeth spans the paper exactly.
    constexpr float TOOTH = SIZE.x / TEETH;

    const Widget paper =
        panel.Box("Receipt", PAPER, 2).At(anchor::BOTTOM_LEFT, {70, theme::TOAST_LANE}, SIZE).Shadow().CatchPointers();
    for (int tooth = 0; tooth < TEETH; ++tooth) {
        // A square turned by 45 degrees is as wide as its diagonal, so a side of 40 / √2, about
        // 28.3, makes each tooth 40 wide and lets neighbours touch at their corners.
        const float side = TOOTH / std::sqrt(2.0f);
        // Horizontal places count from the middle of the paper: the first tooth is at 0.5 * 40 -
        // 280 = -260, the last at 13.5 * 40 - 280 = 260. The negative height pushes the square out
        // over the top edge by half its side.
        const Vec2 place((static_cast<float>(tooth) + 0.5f) * TOOTH - SIZE.x / 2, -side / 2);
        paper.Box("Tooth", PAPER, 2).At(anchor::TOP, place, Vec2(side)).Object().SetLocalEuler({0, 0, 45});
    }
    paper.Text("LAN Lounge", theme::TITLE, INK).Top(30, 70);
    AddDashes(paper.Group("Rule").Top(120, 3, theme::MARGIN));
    terminal._paymentCart = paper.Column("Lines", 12).Top(146, 200, theme::MARGIN);
    // Stores the function itself, not a finished line, so the panel can make as many lines as a
    // sale needs.
    terminal._paymentItem = BuildReceiptLine;
    AddDashes(paper.Group("Rule").Top(364, 3, theme::MARGIN));

    const Widget total = paper.Group("Total").Top(392, 110, theme::MARGIN);
    total.Translated("Text_Total_Key", theme::TITLE, INK).Left(0, 220).AlignLeft().OneLine();
    // The chain ends at the text, so the field gets the label and not the gold box around it.
    terminal._totalText = total.Box("Highlight", theme::GOLD).Right(0, 250).Text("", theme::DISPLAY, INK).Fill(24);
    paper.Translated("Text_CardHint_Key", {.size = 32}, FAINT_INK).Bottom(20, 100, theme::MARGIN);
}

// The keys lie in a grid of 3 columns and 5 rows, filled row by row: 1 to 9, then the dot, 0 and
// delete, then clear. OK covers the last two cells.
void AddKeypad(Widget pad, game::CardPaymentPanelButtons& keys) {
    const auto place = [](Widget key, int cell) { return key.Cell(cell, 3, 5, 14); };
    const auto textKey = [&](const std::string& name, const std::string& text, int cell) {
        const Widget key = place(pad.Button("Card" + name, KEY), cell);
        key.Text(text, theme::TITLE, INK);
        return key;
    };
    const auto iconKey = [&](const std::string& name, std::string symbol, Color color, int cell) {
        const Widget key = place(pad.Button("Card" + name, color), cell);
        key.Icon(std::move(symbol)).Fill(20);
        return key;
    };

    for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = std::to_string(digit);
        // Digits are added in ascending order, so the index in the list equals the digit and must
        // stay so. The cell differs from it: 7 goes to cell 6, while 0 goes to cell 10, in the
        // middle below 8.
        keys._numberButtons.push_back(textKey(name, name, digit == 0 ? 10 : digit - 1));
    }
    keys._dotBtn = textKey("Dot", ".", 9);
    keys._delBtn = iconKey("Delete", "backspace", AMBER, 11);
    keys._clearBtn = iconKey("Clear", "close", theme::DANGER, 12);
    // Placed by size, as it spans two cells. Its height is that of a grid row: (616 - 4 * 14) / 5
    // = 112.
    keys._okBtn = pad.TextButton("CardOk", "Text_Ok_Key", theme::CONFIRM).At(anchor::BOTTOM_RIGHT, Vec2(0), {302, 112});
}

void AddTerminal(Widget panel, game::CardPaymaentPanel& terminal) {
    const Widget device =
        panel.Group("Terminal").At(anchor::BOTTOM_RIGHT, {180, theme::TOAST_LANE}, {540, 860}).CatchPointers();

    // Added before the casing, which is therefore drawn over it: 60 of its 140 units stick out at
    // the top, and the rest looks inserted.
    const Widget card = device.Box("BankCard", theme::ACCENT).At(anchor::TOP, {0, -60}, {330, 140}).Border();
    card.Box("Chip", theme::GOLD, 8).At(anchor::TOP_LEFT, {30, 18}, {58, 44});
    card.Icon("contactless").At(anchor::TOP_RIGHT, {26, 14}, Vec2(52));

    const Widget casing = device.Box("Casing", CASING, 56).Border(TRIM, 5).Shadow();
    casing.Box("Slot", theme::WELL, theme::ROUND).Top(24, 12, 90);
    const Widget screen = casing.Box("Screen", SCREEN).Top(52, 132, theme::MARGIN).Border(theme::WELL, 5);
    screen.Icon("credit_card", SCREEN_TEXT.WithAlpha(0.5f)).At(anchor::TOP_LEFT, {20, 14}, Vec2(36));
    screen.Icon("wifi", SCREEN_TEXT.WithAlpha(0.5f)).At(anchor::TOP_RIGHT, {20, 14}, Vec2(32));
    terminal._displayText = screen.Text("", theme::DISPLAY, SCREEN_TEXT).Fill({24, 42, 24, 8}).AlignRight();
    AddKeypad(casing.Group("Keypad").Bottom(theme::MARGIN, 616, theme::MARGIN), terminal._buttons);
}

} // namespace

// In the panel 1920 wide that the checkout makes, the receipt spans 70 to 630 and the device 1200
// to 1740, which leaves 570 units open between them. The caller sets the success and failure
// sounds on the returned panel.
game::CardPaymaentPanel& AddCardTerminal(Widget panel) {
    auto& terminal = panel.Add<game::CardPaymaentPanel>();
    terminal._openSfx = sounds::TERMINAL_OPEN;
    terminal._clickSfx = sounds::TERMINAL_KEY;
    AddReceipt(panel, terminal);
    AddTerminal(panel, terminal);
    return terminal;
}

} // namespace content
