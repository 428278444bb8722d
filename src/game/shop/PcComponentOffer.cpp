/*
 * Fills a shop row with one PC component's data and passes a purchase on to the shop manager.
 * SetData keeps a pointer to the config, not a copy. Render, RenderReview and Buy all use that
 * pointer, so SetData has to come first and the config has to outlive the row.
 */
#include "game/shop/PcComponentOffer.h"

#include "engine/device/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UIStarsController.h"
#include "game/presentation/VibrationController.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

using engine::Culture;

void PcComponentOffer::SetData(OnlineShopManager& onlineShopManager, const PCComponentConfig* pcComponentConfig,
                               AudioManager& audioManager) {
    _currentPcConfig = pcComponentConfig;
    Initialize(onlineShopManager, audioManager, pcComponentConfig->name);
}

void PcComponentOffer::Buy() {
    _onlineShopManager->BuyPcComponent(_currentPcConfig);
    VibrationController::CallVibration("PcComponentOffer", engine::HapticPreset::Success);
}

void PcComponentOffer::Render() {
    const PCComponentConfig& model = *_currentPcConfig;
    _iconImage->SetSprite(model.Icon());
    _typeImage->SetSprite(model.IconType());
    _nameText->SetText(model.Name());
    _priceText->SetText("$" + Culture::General(model.Price()));
    _descriptionText->SetText(model.DescriptionInfo());
    // The rate puts the dollar sign after the number, unlike the price: 5 reads "5$/" followed by
    // the translated text.
    _hourlyRateText->SetText(Culture::General(model.HourlyRate()) + "$/" +
                             LocalizationManager::GetTranslate("Text_H_Key"));
    _starsController->SetStarRating(model.Stars());
    RenderReview();
}

void PcComponentOffer::RenderReview() {
    const std::vector<ReviewInfo>& reviews = _currentPcConfig->Review();
    // The smaller count bounds both sides: five reviews fill two slots, one review fills slot 0
    // and leaves slot 1 as it was.
    for (std::size_t index = 0; index < std::min(REVIEW_COUNT, reviews.size()); ++index) {
        _reviewName[index]->SetText(reviews[index].Name());
        _reviewText[index]->SetText(reviews[index].Text());
        _reviewStarsController[index]->SetStarRating(reviews[index].Stars());
    }
}

} // namespace game
