/*
 * Builds a board in the world with one row for each component type and a footer for the table's
 * hourly rate. Texts and stars start without content; their widgets are collected in the fields of
 * a view component, which also gets the table to read from. Nothing here updates the board
 * afterwards.
 */
#include "content/screens/ComponentPanel.h"

#include "content/catalogue/Components.h"
#include "content/screens/Widget.h"
#include "game/club/PCComponentsView.h"
#include "game/club/Table.h"
#include "game/presentation/UIStarsController.h"

namespace content {

using engine::Vec2;

namespace {

constexpr Vec2 PANEL_SIZE{1000, 620};
constexpr float METRES_PER_UNIT = 0.001f;
constexpr float FOOTER_HEIGHT = 104;
constexpr engine::TextStyle LINE{.size = 50, .weight = engine::FontWeight::Bold, .wraps = false};

game::ComponentUI AddRow(Widget row, game::ComponentType type) {
    constexpr Vec2 STARS{220, 44};
    constexpr float RATE_WIDTH = 250;
    game::ComponentUI ui;
    ui.ComponentType = type;
    ui._typeSprite = ComponentTypeIcon(type);
    ui._iconImage = row.Icon("category", theme::MUTED).At(anchor::LEFT, {16, 0}, Vec2(62));
    ui._iconCross = row.Icon("close", theme::DANGER).At(anchor::CENTRE, Vec2(0), Vec2(76));
    // The right inset of 250 + 220 + 12 = 482 keeps the name clear of the stars and the rate. A
    // longer name stays on its one line, as `LINE` does not wrap.
    ui._nameText = row.Text("", LINE).Fill({100, 0, RATE_WIDTH + STARS.x + 12, 0}).AlignLeft();
    ui._starsController = row.Stars().At(anchor::RIGHT, {RATE_WIDTH, 0}, STARS);
    ui._hourlyRateText = row.Text("", LINE, theme::MONEY).Right(16, RATE_WIDTH - 28).AlignRight();
    return ui;
}

} // namespace

void AddComponentPanel(game::Table& table, engine::SceneObject& holder) {
    const Widget canvas = Widget::InWorld(holder.AddChild("Component panel"), PANEL_SIZE, METRES_PER_UNIT);
    const Widget board = canvas.Box("Board", theme::WELL, theme::PANEL_RADIUS).Border(theme::ACCENT, 6);
    auto& view = canvas.Add<game::PCComponentsView>();
    view._table = table;

    // The inset of 104 + 16 = 120 at the bottom ends the rows 4 units above the footer, which
    // reaches up to 12 + 104 = 116.
    const Widget rows = board.Group("Rows").Fill({24, 24, 24, FOOTER_HEIGHT + 16});
    for (const game::ComponentType type : COMPONENT_TYPES) {
        // The type's numeric value picks the row, not its place in the list. The values must
        // therefore run from 0 to one less than the count, without gaps or repeats, or rows would
        // overlap or leave the board.
        const Widget row = rows.Box("Row", theme::CARD, 18).Cell(static_cast<int>(type), 1, COMPONENT_TYPES.size(), 8);
        view._componentUIs.push_back(AddRow(row, type));
    }

    const Widget footer = board.Group("Footer").Bottom(12, FOOTER_HEIGHT, 40);
    view._hourlyRateIcon = footer.Icon("payments", theme::MONEY).At(anchor::LEFT, Vec2(0), Vec2(72));
    view._hourlyRateText = footer.Text("", theme::DISPLAY, theme::MONEY).Fill({96, 0, 0, 0}).AlignRight();
}

} // namespace content
