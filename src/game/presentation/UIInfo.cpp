/*
 * Fills a panel with a text and a sprite, and scales and fades it in or out through AnimateTo,
 * where 1 is fully shown and 0 is gone. Hiding leaves the contents alone, so they stay readable
 * while the panel shrinks.
 */
#include "game/presentation/UIInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UIInfo::ShowInfo(std::string text, engine::Sprite sprite) {
    AnimateTo(1);
    _text->SetText(std::move(text));
    _image->SetSprite(std::move(sprite));
}

void UIInfo::FollowRay(bool isRay, std::string text, engine::Sprite sprite) {
    if (isRay) {
        ShowInfo(std::move(text), std::move(sprite));
    } else {
        Hide();
    }
}

void UIInfo::OnCreate() {
    _canvasGroup = Object().Get<engine::CanvasGroup>();
}

void UIInfo::AnimateTo(float presence) {
    engine::tween::Scale(Object(), engine::Vec3(presence), tweenDuration);
    engine::tween::Fade(*_canvasGroup, presence, tweenDuration);
}

} // namespace game
