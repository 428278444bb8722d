#pragma once

#include "game/tutorial/TutorialStep.h"

namespace engine {
class CanvasGroup;
class ScrollView;
} // namespace engine

namespace game {

class AdminPC;
class BoxSaveSystem;
class OnlineShopManager;
class OnlineShopView;
class PulsatingButton;

/// A step that leads through the online shop, where it leaves only the wanted button free.
class OnlineShopStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<engine::CanvasGroup> _tutorialCanvasGroup; ///< holds the two overlays
    engine::Ref<engine::SceneObject> _blockOnlineShop;     ///< covers all but the top row's buy button
    engine::Ref<engine::SceneObject> _blockOnlineShopFull; ///< covers every buy button
    engine::Ref<BoxSaveSystem> _boxSaveSystem;             ///< knows what was bought before a restart
    /// The offer lists, held still at their tops while the step runs: scrolled, another offer would come under the
    /// cover's hole.
    std::vector<engine::Ref<engine::ScrollView>> _scrollRects;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, PulsatingButton& pulsatingButton,
                   OnlineShopManager& onlineShopManager, OnlineShopView& onlineShopView, AdminPC& adminPC);

    void StartStep() override;
    void ReleaseLocks() override;

protected:
    /// Moves the instructor aside and fades the overlays in.
    void ArrangeForShop();
    /// Puts the instructor back and takes the overlays away.
    void ArrangeForClub();

    void AllowTopOfferOnly();
    void AllowTabOnly(const std::string& category, const std::string& subCategory);
    /// Allows no second purchase, and saves this one.
    void SettlePurchase();
    void BlockOffers();
    void LockTabs();
    void SetScrolling(bool scrolls);

    engine::Ref<PulsatingButton> _pulsatingButton;
    engine::Ref<OnlineShopManager> _onlineShopManager;
    engine::Ref<OnlineShopView> _onlineShopView;
    engine::Ref<AdminPC> _adminPC;
};

} // namespace game
