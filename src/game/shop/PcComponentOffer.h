#pragma once

#include "game/shop/OfferBase.h"

#include <array>

namespace game {

class PCComponentConfig;
class UIStarsController;

/// The shop's row for a PC component, with its first two reviews.
class PcComponentOffer : public OfferBase {
public:
    static constexpr std::size_t REVIEW_COUNT = 2;

    // Set by the scene.
    engine::Ref<engine::Label> _hourlyRateText;
    engine::Ref<UIStarsController> _starsController;
    std::array<engine::Ref<engine::Label>, REVIEW_COUNT> _reviewName;
    std::array<engine::Ref<engine::Label>, REVIEW_COUNT> _reviewText;
    std::array<engine::Ref<UIStarsController>, REVIEW_COUNT> _reviewStarsController;

    void SetData(OnlineShopManager& onlineShopManager, const PCComponentConfig* pcComponentConfig,
                 AudioManager& audioManager);
    void Buy() override;

private:
    void Render() override;
    void RenderReview();

    const PCComponentConfig* _currentPcConfig = nullptr;
};

} // namespace game
