/*
 * Gives widgets their behaviour by way of callbacks. Looks that depend on some state are polled
 * through `ConditionView` and eased over `SWITCH_SECONDS` in unscaled time, so that they still
 * move while the game's time stands still.
 */
#include "content/screens/Controls.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/ConditionView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/AudioManager.h"

namespace content {

using engine::Vec2;

void OnClick(Widget button, engine::Action action) {
    // The action runs before the sound, and the sound is reached through the button, so the action
    // must leave the button alive. The audio manager is looked up at each click and need not exist
    // yet when the button is wired.
    button.Get<engine::Button>().OnClick.Add(&button.Object(), [button, action = std::move(action)] {
        action();
        button.Object().GetScene().GetInjector().Get<game::AudioManager>().PlaySfx(sounds::CLICK);
    });
}

Widget AddKnob(Widget track, std::function<bool()> isOn) {
    constexpr float RIM = 10;
    const Vec2 size = track.Rect().Size();
    const Widget knob =
        track.Box("Knob", theme::TEXT, theme::ROUND).At(anchor::CENTRE, Vec2(0), Vec2(size.y - 2 * RIM));
    // On a pill of 390 by 120 the reach is (390 - 120) / 2 = 135. The knob is 100 wide, so it
    // stops at 135 + 50 = 185 of 195, the rim of 10 from the end.
    knob.Add<ConditionView>(std::move(isOn), [knob, reach = (size.x - size.y) / 2](bool on) {
        engine::tween::MoveLocal(knob.Object(), {on ? reach : -reach, 0, 0}, SWITCH_SECONDS).UseUnscaledTime();
    });
    return knob;
}

void TintWhile(Widget widget, std::function<bool()> isOn, engine::Color on, engine::Color off) {
    widget.Add<ConditionView>(std::move(isOn), [=](bool holds) {
        engine::tween::Tint(widget.Get<engine::Image>(), holds ? on : off, SWITCH_SECONDS).UseUnscaledTime();
    });
}

void ShowWhile(Widget widget, std::function<bool()> isOn, float offAlpha) {
    auto& group = widget.Add<engine::CanvasGroup>();
    widget.Add<ConditionView>(std::move(isOn), [&group, offAlpha](bool on) {
        // Input switches at once, ahead of the fade. A widget that is merely dimmed keeps taking
        // it.
        group.SetTakesInput(on || offAlpha > 0);
        engine::tween::Fade(group, on ? 1 : offAlpha, SWITCH_SECONDS).UseUnscaledTime();
    });
}

void FitAround(Widget panel, Widget text, float maxWidth) {
    const Vec2 smallest = panel.Rect().Size();
    // What the panel has around its text, measured once, so both must already be placed. It is
    // added to the text's wanted size at each change, and the first size stays the lower limit.
    const Vec2 frame = smallest - text.Rect().Size();
    engine::Label& label = text.Get<engine::Label>();
    label.OnTextChanged.Add(&panel.Object(), [=, &label] {
        panel.Rect().SetSizeDelta(glm::max(glm::ceil(label.PreferredSize(maxWidth - frame.x)) + frame, smallest));
    });
}

} // namespace content
