/*
 * Builds the shop window with its header, two categories of offers, footer and tutorial overlays.
 * CategoryBuilder makes a category's tab and page and records them in OnlineShopView, which does
 * the switching. The functions that add the sub-tabs also tell OnlineShopManager which list each
 * kind of offer goes into. What the tutorial points at or blocks is gathered in the ShopWindow
 * that is returned. The overlays are placed by the same measures as the list and its rows, so
 * these have to change together.
 */
#include "content/screens/ShopScreen.h"

#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/catalogue/Sounds.h"
#include "content/screens/ConditionView.h"
#include "content/screens/OfferRows.h"
#include "content/screens/ShopLayout.h"
#include "engine/ui/LayoutList.h"
#include "engine/ui/ScrollView.h"
#include "game/core/MoneyManager.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"

namespace content {

using engine::Vec2;
using game::ComponentType;
using ProductType = game::ProductData::ProductType;
using namespace shop;

namespace {

constexpr float PADDING = theme::MARGIN;
constexpr float HEADER_HEIGHT = 156;
constexpr float SIDEBAR_WIDTH = 320;
constexpr Vec2 CATEGORY_TAB{390, 116};
constexpr float SUB_TAB_HEIGHT = 116;
/// From the window's edges to the list of offers, whose rows stop `THUMB_LANE` short of its right edge.
constexpr Insets LIST{PADDING + SIDEBAR_WIDTH + 44, HEADER_HEIGHT, 16, theme::TOAST_LANE};
// Counted again in the tutorial's overlays, to find the right edge of the buy button.
constexpr float THUMB_LANE = 24;
/// Above the first row and below the last.
constexpr float LIST_PADDING = 24;
// The top of the first row measured from the top of the window, 156 + 24 = 180, as long as the
// list is not scrolled.
constexpr float FIRST_ROW = LIST.top + LIST_PADDING;

/// Repeats the balance of the HUD, which is hidden while the player shops.
class BalanceEcho : public engine::Component {
public:
    // It listens to the label and not to the amount, so the text is repeated exactly as the HUD
    // formats it. _moneyText must be set before this runs, because it is dereferenced here.
    void Construct(game::MoneyManager& money) {
        engine::Label& balance = *money._moneyText;
        balance.OnTextChanged.Add(this, [this, &balance] { Object().Get<engine::Label>().SetText(balance.Text()); });
    }
};

/// A tab's button, lit while its page is the chosen one.
Widget AddTab(Widget parent, const std::string& name, std::string key, engine::Sprite symbol, Widget page) {
    const Widget tab = parent.Button(name + " tab", theme::CARD);
    auto& light = tab.Box("Light", theme::ACCENT).Get<engine::Image>();
    light.Style().bottomShade = 0.8f;
    // The light follows the page's own active flag, so no one has to tell the tab when the choice
    // changes. A sub-tab keeps its light while the category page above it is inactive.
    tab.Add<ConditionView>([page] { return page.Object().IsActiveSelf(); },
                           [&light](bool on) { light.SetEnabled(on); });
    tab.Picture(std::move(symbol)).At(anchor::LEFT, {22, 0}, Vec2(48));
    tab.Translated(std::move(key), {.size = 34, .weight = engine::FontWeight::Bold, .wraps = false})
        .Fill({86, 0, 16, 0})
        .AlignLeft();
    return tab;
}

/// Builds one category: its tab in the header, and its page with the sub-tabs down the left side.
class CategoryBuilder {
public:
    // Finish with one builder before making the next: it refers to its entry in _categories, and
    // adding another entry may move that one.
    CategoryBuilder(game::OnlineShopView& view, Widget window, Widget header, const std::string& name, std::string key,
                    std::string symbol)
        : _page(window.Group(name + " page")), _category(view._categories.emplace_back()) {
        // The new entry is already counted, hence the minus one. The first tab has place 0, and
        // the second stands 390 + 32 = 422 units to its right.
        const auto place = static_cast<float>(view._categories.size() - 1);
        _category._categoryName = name;
        _category._btnSelectedScale = 1.06f;
        _category._view = _page;
        _category._button = AddTab(header, name, std::move(key), engine::Sprite::Symbol(std::move(symbol)), _page)
                                .At(anchor::LEFT, {LIST.left + 12 + place * (CATEGORY_TAB.x + 32), 0}, CATEGORY_TAB);
    }

    engine::Ref<engine::Image> Tab() const { return _category._button->Object().Get<engine::Image>(); }
    // Needs at least one sub-tab, since back() on an empty list is undefined.
    engine::Ref<engine::Image> LastSubTab() const {
        return _category._subCategories.back()._button->Object().Get<engine::Image>();
    }

    /// Returns the sub-tab's scroll list.
    Widget AddSubTab(const std::string& name, std::string key, engine::Sprite symbol) {
        // Read before the new entry is added, so the first sub-tab gets place 0.
        const auto place = static_cast<float>(_category._subCategories.size());
        const Widget list = _page.ScrollList(name + " list").Fill(LIST);
        // The padding lies inside the scrolled content, so the first row starts at FIRST_ROW and
        // moves with the list.
        list.Content().Get<engine::LayoutList>()._padding = LIST_PADDING;
        // The first list starts out active and the others inactive, so that one page shows and one
        // tab is lit.
        list.Object().SetActive(place == 0);

        game::SubCategoryView& tab = _category._subCategories.emplace_back();
        tab._subCategoryName = name;
        tab._color = theme::CARD;
        tab._view = list;
        // Each tab stands one tab height and one gap below the one before, and the first starts 4
        // units below the top of the first row.
        tab._button = AddTab(_page, name, std::move(key), std::move(symbol), list)
                          .At(anchor::TOP_LEFT, {PADDING, FIRST_ROW + 4 + place * (SUB_TAB_HEIGHT + theme::GAP)},
                              {SIDEBAR_WIDTH, SUB_TAB_HEIGHT});
        return list;
    }

private:
    Widget _page;
    game::CategoryView& _category;
};

// The builder is passed by value, but its copy refers to the same category, so the sub-tabs still
// end up in the view.
void AddComponentTabs(CategoryBuilder category, game::OnlineShopManager& manager, ShopWindow& parts) {
    // Does the same for each type: adds the sub-tab, tells the manager where its offers go, and
    // keeps the scroll list for the tutorial. It returns the tab's image, which the case category
    // has no use for.
    const auto add = [&](ComponentType type, game::ShopCategoryPcConfig& config) {
        const std::string name = game::ToString(type);
        const Widget list = category.AddSubTab(name, "Text_" + name + "Tab_Key", ComponentTypeIcon(type));
        // Offers are put into the list's content, while the list itself is what scrolls.
        config = {type, list.Content(), list};
        parts.offerLists.push_back(config.ScrollRect);
        return category.LastSubTab();
    };
    add(ComponentType::Case, manager._caseCategory);
    parts.monitorTab = add(ComponentType::Monitor, manager._monitorCategory);
    parts.keyboardTab = add(ComponentType::Keyboard, manager._keyboardCategory);
    parts.mouseTab = add(ComponentType::Mouse, manager._mouseCategory);
    parts.chairTab = add(ComponentType::Chair, manager._chairCategory);
}

void AddProductTabs(CategoryBuilder category, game::OnlineShopManager& manager, ShopWindow& parts) {
    // The name is passed in rather than taken from the type, because it also forms the text key:
    // "Drinks" gives "Text_DrinksTab_Key".
    const auto add = [&](ProductType type, const std::string& name, game::ShopCategoryProductConfig& config) {
        const Widget list = category.AddSubTab(name, "Text_" + name + "Tab_Key", ProductTypeIcon(type));
        config = {type, list.Content(), list};
        parts.offerLists.push_back(config.ScrollRect);
    };
    add(ProductType::Drink, "Drinks", manager._drinksCategory);
    add(ProductType::Snake, "Snacks", manager._snacksCategory);
    // For products the tutorial is given the tab of the whole category, not that of a sub-tab.
    parts.productsTab = category.Tab();
}

Widget AddHeader(Widget window) {
    const Widget header = window.Group("Header").Top(0, HEADER_HEIGHT);
    header.Box("Rule", theme::HAIRLINE, 0).Bottom(0, 2, PADDING);

    const Widget brand = header.Group("Brand").Left(PADDING, SIDEBAR_WIDTH);
    brand.Icon("storefront", theme::ACCENT).At(anchor::LEFT, Vec2(0), Vec2(76));
    brand.Translated("Text_ShopTitle_Key", theme::TITLE).Fill({92, 0, 0, 0}).AlignLeft().OneLine();

    // The offset leaves room for the close button, which AddShopScreen adds later: 116 units wide,
    // with a gap of 24.
    const Widget balance =
        header.Box("Balance", theme::WELL, theme::ROUND).At(anchor::RIGHT, {PADDING + 140, 0}, {370, 96}).Border();
    balance.Box("Badge", theme::CONFIRM, theme::ROUND).At(anchor::LEFT, {12, 0}, Vec2(72)).Icon("payments").Fill(14);
    balance.Text("", theme::TITLE).Fill({100, 0, 28, 0}).OneLine().Add<BalanceEcho>();
    return header;
}

/// Its middle is left to the toasts.
void AddFooter(Widget window) {
    // As high as the list's bottom inset, so the footer begins where the list ends.
    const Widget footer = window.Group("Footer").Bottom(0, LIST.bottom);
    footer.Box("Rule", theme::HAIRLINE, 0).Top(0, 2, PADDING);
    const Widget note = footer.Group("Delivery").Left(PADDING, 410);
    note.Icon("local_shipping", theme::MUTED).At(anchor::LEFT, Vec2(0), Vec2(56));
    note.Translated("Text_ShopDelivery_Key", theme::CAPTION, theme::MUTED).Fill({76, 16, 0, 16}).AlignLeft();
}

/// While the tutorial talks the player through the top offer, the rest of the list is hidden: the instructor stands at
/// the right edge below the middle of the screen, where it would otherwise lie over the next offers.
void AddOfferCover(Widget overlay) {
    // Starts at 180 + 312 = 492, the lower edge of the first row in an unscrolled list, and runs
    // to the window's right edge so that the scroll thumb's lane is covered too.
    overlay.Box("Cover", theme::PANEL, 0).Fill({LIST.left, FIRST_ROW + ROW_HEIGHT, 0, LIST.bottom});
}

void AddTutorialOverlays(Widget window, ShopWindow& parts) {
    const engine::Color veil = theme::PANEL.WithAlpha(0.72f);
    const Widget layer = window.Group("TutorialLayer").Fading();
    parts.tutorialLayer = layer;
    const Widget all = layer.Group("BlockOffers").Inactive();
    // Dims the list and takes its clicks, while the tabs and the header stay usable.
    all.Box("Veil", veil, 0).Fill(LIST).CatchPointers();
    AddOfferCover(all);
    parts.blockOffers = all;

    // Four invisible areas surround the first offer's buy button and catch every pointer outside
    // it. The gap between them lies over the button only while the list is scrolled to the top.
    const Widget block = layer.Group("BlockAllButTopOffer").Inactive();
    // From the right edge of the window to the button: 16 + 24 + 20 = 60.
    const float holeRight = LIST.right + THUMB_LANE + ROW_PADDING;
    // From the top of the window to the button's lower edge: 180 + 312 - 20 = 472.
    const float holeBottom = FIRST_ROW + ROW_HEIGHT - ROW_PADDING;
    block.Group("Above").Top(0, holeBottom - BUY_BUTTON.y).CatchPointers();
    block.Group("Below").Fill({0, holeBottom, 0, 0}).CatchPointers();
    // Covers all that is more than 60 + 290 = 350 units from the right edge, which leaves a gap as
    // wide as the button.
    block.Group("Left").Fill({0, 0, holeRight + BUY_BUTTON.x, 0}).CatchPointers();
    block.Group("Right").Right(0, holeRight).CatchPointers();
    AddOfferCover(block);
    parts.blockAllButTopOffer = block;
}

} // namespace

ShopWindow AddShopScreen(engine::Scene& scene, game::OnlineShopManager& manager) {
    // The templates are functions, which the manager can call for each row it needs.
    manager._pcComponentOfferTemplate = BuildPcComponentOffer;
    manager._productOfferTemplate = BuildProductOffer;

    const Widget screen = Widget::Screen(scene, "Shop", ScreenOrder::Shop).Group("Shop group").CatchPointers().Hidden();
    const Widget window = screen.Box("Shop window", theme::PANEL, 0);
    auto& view = screen.Add<game::OnlineShopView>();
    view._canvasGroup = screen;
    view._onlineShopUI = window;
    view._clickSfx = sounds::SHOP_TAB;

    ShopWindow parts;
    const Widget header = AddHeader(window);
    // The order of these two calls decides the places of the tabs. Each builder is a temporary
    // that is gone before the next category is added.
    AddComponentTabs({view, window, header, "Pc Components", "Text_PcComponentsTab_Key", "memory"}, manager, parts);
    AddProductTabs({view, window, header, "Products", "Text_ProductsTab_Key", "shopping_basket"}, manager, parts);

    const Widget close =
        header.IconButton("Close shop", "close", theme::DANGER).At(anchor::RIGHT, {PADDING, 0}, Vec2(116));
    close.Get<engine::Button>().OnClick.Add(&view, &game::OnlineShopView::Hide);
    parts.closeButton = close;

    AddFooter(window);
    // Added after the lists, the header and the footer, so that its blockers lie over them.
    AddTutorialOverlays(window, parts);
    return parts;
}

} // namespace content
