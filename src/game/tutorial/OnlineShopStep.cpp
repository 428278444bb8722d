/*
 * Holds what the shop steps share: limiting the shop's tabs, scrolling and buy buttons, and giving
 * them back. StartStep locks the tabs and lists, a derived step then opens one tab or the top
 * offer at a time, and ReleaseLocks undoes it all. Two overlays cover the buy buttons, and a
 * method that shows one of them hides the other. Both sit in one canvas group, which starts
 * transparent and is faded in by ArrangeForShop.
 */
#include "game/tutorial/OnlineShopStep.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SaveManager.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 RIGHT_EDGE{1, 0.5f};
constexpr Vec2 INSTRUCTOR_SHOP_POSITION{0, -208};
constexpr float INSTRUCTOR_CLUB_OPACITY = 0.9f;
constexpr float OVERLAY_FADE_DURATION = 1; ///< seconds

} // namespace

void OnlineShopStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI,
                               PulsatingButton& pulsatingButton, OnlineShopManager& onlineShopManager,
                               OnlineShopView& onlineShopView, AdminPC& adminPC) {
    TutorialStep::Construct(indicator, instructorUI);
    _pulsatingButton = pulsatingButton;
    _onlineShopManager = onlineShopManager;
    _onlineShopView = onlineShopView;
    _adminPC = adminPC;
}

void OnlineShopStep::StartStep() {
    TutorialStep::StartStep();
    _tutorialCanvasGroup->SetAlpha(0);
    LockTabs();
    SetScrolling(false);
}

void OnlineShopStep::ReleaseLocks() {
    _pulsatingButton->StopPulsating();
    SetScrolling(true);
    ArrangeForClub();
    _onlineShopView->SetAllCategoriesAllowed();
    _adminPC->SetCanInteract(true);
}

void OnlineShopStep::ArrangeForShop() {
    _instructorUI->SetCustomPosition(RIGHT_EDGE, RIGHT_EDGE, INSTRUCTOR_SHOP_POSITION, RIGHT_EDGE);
    _instructorUI->SetTransparency(1);
    tween::Fade(*_tutorialCanvasGroup, 1, OVERLAY_FADE_DURATION);
}

// Switches the overlays off without touching the opacity of their canvas group, so a step has to
// activate one again when it next needs the offers covered.
void OnlineShopStep::ArrangeForClub() {
    _instructorUI->SetStartPosition();
    _instructorUI->SetTransparency(INSTRUCTOR_CLUB_OPACITY);
    _blockOnlineShop->SetActive(false);
    _blockOnlineShopFull->SetActive(false);
}

void OnlineShopStep::AllowTopOfferOnly() {
    LockTabs();
    _blockOnlineShop->SetActive(true);
    _blockOnlineShopFull->SetActive(false);
}

void OnlineShopStep::AllowTabOnly(const std::string& category, const std::string& subCategory) {
    _onlineShopView->SetAllowedCategories({category}, {subCategory});
    // Keeps the offers covered, so that nothing can be bought before the tab is chosen.
    BlockOffers();
}

void OnlineShopStep::SettlePurchase() {
    BlockOffers();
    // The preferences, and the lower balance with them, can be written at any time now; a crash must not cost the box.
    SaveManager::Save();
}

void OnlineShopStep::BlockOffers() {
    _blockOnlineShop->SetActive(false);
    _blockOnlineShopFull->SetActive(true);
}

void OnlineShopStep::LockTabs() {
    // Empty lists allow no tab at all, the opposite of SetAllCategoriesAllowed.
    _onlineShopView->SetAllowedCategories({}, {});
}

// Only locking moves the lists; on release they stay where they are.
void OnlineShopStep::SetScrolling(bool scrolls) {
    for (ScrollView* list : _scrollRects) {
        list->SetVertical(scrolls);
        if (!scrolls) {
            // The hole shows the top row.
            list->SetNormalizedPosition(1);
        }
    }
}

} // namespace game
