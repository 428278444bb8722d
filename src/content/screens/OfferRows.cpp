/*
 * Builds the rows of the shop's list, one template for computer components and one for boxed
 * products. AddRow lays out what both share and fills the fields of OfferBase, then returns the
 * places that differ. The component template puts a star rating, an hourly rate and reviews there;
 * the product template puts the count in a box and the selling price. The texts start out blank
 * and belong to the offer component from then on.
 */
#include "content/screens/OfferRows.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/ShopLayout.h"
#include "content/screens/Showcase.h"
#include "game/presentation/UIStarsController.h"
#include "game/shop/PcComponentOffer.h"
#include "game/shop/ProductOffer.h"

namespace content {

using engine::Vec2;
using namespace shop;

namespace {

// The full height inside the padding, 312 - 40 = 272, used as the width too so that the picture is
// square.
constexpr float PICTURE_SIZE = ROW_HEIGHT - 2 * ROW_PADDING;
constexpr float STAR_SIZE = 44;
constexpr float NAME_HEIGHT = 56;
// Name, description and notes share the 272 units inside a row: 56 + 66 + 132 = 254, which leaves
// 18 between the description and the notes.
constexpr float NOTE_HEIGHT = 132;
constexpr engine::TextStyle NAME{.size = 46, .weight = engine::FontWeight::Bold, .wraps = false};
constexpr engine::TextStyle SMALL_PRINT{.size = theme::CAPTION.size, .smallestScale = 0.75f};

/// The places of a row that each kind of offer fills in its own way.
struct Row {
    Widget details;
    /// Between the price and the buy button.
    Widget underPrice;

    /// One of the two cards at the bottom.
    Widget Note(int index) const {
        // Every call makes another group over the same strip, so ask for each index once; a second
        // call would stack a second card on the first.
        const Widget notes = details.Group("Notes").Bottom(0, NOTE_HEIGHT);
        return notes.Box("Note", theme::PANEL, 18).Cell(index, 2, 1, 16);
    }
};

Row AddRow(engine::SceneObject& root, game::OfferBase& offer) {
    const Widget card = Widget(root).Top(0, ROW_HEIGHT).Box("Card").Border(theme::HAIRLINE.WithAlpha(0.07f));
    const Widget inside = card.Group("Inside").Fill(ROW_PADDING);

    offer._iconImage = AddShowcase(inside.Group("Showcase").Left(0, PICTURE_SIZE));

    // The insets keep clear of the picture on the left and of the till on the right, with 28 units
    // between them.
    const Widget details = inside.Group("Details").Fill({PICTURE_SIZE + 28, 0, BUY_BUTTON.x + 28, 0});
    const Widget title = details.Group("Title").Top(0, NAME_HEIGHT);
    offer._typeImage = title.Icon("category", theme::MUTED).At(anchor::LEFT, Vec2(0), Vec2(42));
    // The right inset keeps 220 units free for five stars. A product has no stars, but its name
    // gets the same width.
    offer._nameText = title.Text("", NAME).Fill({56, 0, 5 * STAR_SIZE, 0}).AlignLeft();
    offer._descriptionText = details.Text("", theme::CAPTION, theme::MUTED).Top(NAME_HEIGHT, 66).AlignLeft();

    const Widget till = inside.Group("Till").Right(0, BUY_BUTTON.x);
    offer._priceText = till.Text("", theme::DISPLAY).Top(0, 80);
    // The tutorial leaves a gap in its pointer blockers exactly here, worked out from BUY_BUTTON
    // and ROW_PADDING, so the button must stay in this corner at this size.
    const Widget buy = till.Button("Buy", theme::CONFIRM).Bottom(0, BUY_BUTTON.y);
    buy.Icon("shopping_cart").At(anchor::LEFT, {24, 0}, Vec2(48));
    buy.Translated("Text_Buy_Key", theme::HEADING).Fill({80, 0, 20, 0}).OneLine();
    offer._buyButton = buy;
    offer._clickSfx = sounds::SHOP_BUY;
    return {details, till.Group("UnderPrice").Top(86, 50)};
}

/// A figure with its symbol and a caption; returns the figure.
Widget AddFact(Widget note, std::string symbol, std::string captionKey, engine::Color color) {
    note.Icon(std::move(symbol), color).At(anchor::LEFT, {22, 0}, Vec2(60));
    // Of the card's 132 units 98 are left inside these insets, enough for the caption's 38 and the
    // figure's 56.
    const Widget text = note.Group("Fact").Fill({102, 18, 16, 16});
    text.Translated(std::move(captionKey), theme::CAPTION, theme::MUTED).Top(0, 38).AlignLeft().OneLine();
    return text.Text("", NAME, color).Bottom(0, 56).AlignLeft();
}

} // namespace

game::PcComponentOffer& BuildPcComponentOffer(engine::SceneObject& root) {
    auto& offer = Widget(root).Add<game::PcComponentOffer>();
    const Row row = AddRow(root, offer);
    // The offset of 6 centres stars of 44 in a title line of 56, in the space that AddRow keeps
    // free beside the name.
    offer._starsController = row.details.Stars().At(anchor::TOP_RIGHT, {0, 6}, {5 * STAR_SIZE, STAR_SIZE});

    const Widget rate = row.underPrice.Box("Rate", theme::MONEY.WithAlpha(0.12f), theme::ROUND).Fill({24, 0, 24, 0});
    rate.Icon("trending_up", theme::MONEY).At(anchor::LEFT, {18, 0}, Vec2(34));
    offer._hourlyRateText = rate.Text("", theme::BODY, theme::MONEY).Fill({58, 2, 16, 2}).OneLine();

    // Note divides its strip into two cells, so REVIEW_COUNT must not exceed two.
    for (std::size_t index = 0; index < game::PcComponentOffer::REVIEW_COUNT; ++index) {
        constexpr Vec2 STARS{130, 26};
        const Widget review = row.Note(static_cast<int>(index)).Group("Review").Fill({16, 8, 14, 6});
        const Widget byline = review.Group("Byline").Top(0, 38);
        // The name stops 138 units short of the right edge, which is the width of the stars plus a
        // gap of 8.
        offer._reviewName[index] =
            byline.Text("", SMALL_PRINT, theme::GOLD).Fill({0, 0, STARS.x + 8, 0}).AlignLeft().OneLine();
        offer._reviewStarsController[index] = byline.Stars().At(anchor::RIGHT, Vec2(0), STARS);
        offer._reviewText[index] = review.Text("", SMALL_PRINT).Fill({0, 42, 0, 0}).AlignLeft().AlignTop();
    }
    return offer;
}

game::ProductOffer& BuildProductOffer(engine::SceneObject& root) {
    auto& offer = Widget(root).Add<game::ProductOffer>();
    const Row row = AddRow(root, offer);
    row.underPrice.Translated("Text_PerBox_Key", theme::CAPTION, theme::MUTED).OneLine();
    offer._countText = AddFact(row.Note(0), "inventory_2", "Text_InABox_Key", theme::TEXT);
    offer._sellingPrice = AddFact(row.Note(1), "sell", "Text_SellsFor_Key", theme::MONEY);
    return offer;
}

} // namespace content
