/*
 * Sets up a label for an amount, then lets a routine move and fade it frame by frame until it
 * reports completion and switches its object off.
 */
#include "game/presentation/FloatingText.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Rounding.h"

namespace game {

engine::Vec3 FloatingText::startPosition() const {
    return startPositionTransform->Position();
}

void FloatingText::StartAnimation(float amound, engine::Action onComplete) {
    // Zero counts as a gain. Only the colour carries the sign, since the text is made from the
    // absolute amount.
    textLabel->SetColor(amound >= 0 ? engine::Color{0, 1, 0.35f, 1} : engine::colors::RED);
    textLabel->SetText("$" + engine::Culture::General(RoundToCents(std::abs(amound))));
    textLabel->Object().SetActive(true);
    StartRoutine(AnimateText(std::move(onComplete)));
}

engine::Routine FloatingText::AnimateText(engine::Action onComplete) {
    const engine::Vec3 end = targetTransform->Position();
    float elapsed = 0;
    // A duration of zero skips the loop, so the division below never meets it.
    while (elapsed < moveDuration) {
        const float way = elapsed / moveDuration;
        // The start is read anew each frame while the end was fixed beforehand. A quarter of the
        // way along, opacity is 0.75.
        Show(engine::Lerp(startPosition(), end, way), 1 - way);
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    Show(startPosition(), 0);
    if (onComplete) {
        onComplete();
    }
    Object().SetActive(false);
}

void FloatingText::Show(engine::Vec3 position, float opacity) {
    textLabel->Object().SetPosition(position);
    textLabel->SetColor(textLabel->GetColor().WithAlpha(opacity));
}

} // namespace game
