/*
 * Fills one row from a component's config, or puts it in its empty state when there is none: blank
 * texts, no stars and the cross shown.
 */
#include "game/club/ComponentUI.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/FormatTranslation.h"
#include "game/presentation/UIStarsController.h"

namespace game {

std::string RateText(std::string_view key, float hourlyRate) {
    return FormatTranslation(key, engine::Culture::General(hourlyRate));
}

void ComponentUI::SetUI(const PCComponentConfig* model) const {
    _nameText->Object().SetActive(model != nullptr);
    _nameText->SetText(model ? model->Name() : "");
    _hourlyRateText->SetText(model ? RateText("Text_AddedRate_Key", model->HourlyRate()) : "");
    // Set in both cases, as the icon comes from the row and not from the config.
    _iconImage->SetSprite(_typeSprite);
    _iconCross->Object().SetActive(model == nullptr);
    _starsController->SetStarRating(model ? model->Stars() : 0);
    _starsController->Object().SetActive(model != nullptr);
}

} // namespace game
