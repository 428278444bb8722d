/*
 * Builds the instructor's overlay, which holds a ring around the button that is pulsing and a
 * panel with a portrait and text. PulseRing reads the button's image from PulsatingButton and
 * copies its shape and pose each frame. InstructorUI is handed the panel's widgets, and a handler
 * on the label resizes the panel whenever the text changes.
 */
#include "content/screens/InstructorScreen.h"

#include "content/catalogue/Sounds.h"
#include "content/models/Emblems.h"
#include "content/screens/Widget.h"
#include "engine/render/ModelPicture.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"

namespace content {

using engine::Vec2;

namespace {

constexpr Vec2 PANEL_SIZE{580, 176};

/// Rings the button that pulses, which would otherwise stand out only at the top of each pulse.
class PulseRing : public engine::Component {
public:
    explicit PulseRing(game::PulsatingButton& pulse) : _pulse(pulse) {}

private:
    static constexpr float GAP = 11;

    // This runs in LateUpdate so that it copies the pose the button has after the frame's updates.
    // Copying the scale too lets the ring swell with the button.
    void LateUpdate() override {
        auto& ring = Object().Get<engine::Image>();
        engine::Image* button = _pulse->PulsatingImage();
        // Switching off the image rather than the object keeps this component running, so it can
        // show the ring again for the next button.
        ring.SetEnabled(button != nullptr);
        if (button) {
            ring.Style().cornerRadius = button->Style().cornerRadius + GAP;
            // GAP is added on both sides, so a button of 200 by 100 gets a ring of 222 by 122. The
            // corner radius grows by one GAP, which keeps the two outlines parallel.
            Object().Get<engine::Rectangle>().SetSizeDelta(button->Object().Get<engine::Rectangle>().Size() + 2 * GAP);
            Object().SetPosition(button->Object().Position());
            Object().SetLocalScale(button->Object().LocalScale());
        }
    }

    engine::Ref<game::PulsatingButton> _pulse;
};

void AddPulse(Widget screen) {
    auto& pulse = screen.Add<game::PulsatingButton>();
    pulse._useAlternatingAnimation = false;
    pulse._pulseDuration = 0.8f;
    pulse._initialDelay = 0.1f;
    pulse._scaleMultiplier = 1.06f;

    const Widget ring = screen.Box("PulseRing", theme::GOLD).At(anchor::CENTRE, Vec2(0), Vec2(0));
    ring.Get<engine::Image>().Style().ringWidth = 6;
    ring.Add<PulseRing>(pulse);
}

/// The panel is no higher than its text needs, so that it hides little of the room.
void GrowWithText(Widget panel, Widget text) {
    // The height around the text, taken while the panel still has PANEL_SIZE. With the insets
    // below it is 64: 16 above and below the card, and 16 above and below the text. A text 150
    // high then gives a panel of 214, and one of 80 leaves it at 176.
    const float frame = PANEL_SIZE.y - text.Rect().Size().y;
    engine::Label& label = text.Get<engine::Label>();
    label.OnTextChanged.Add(&panel.Object(), [=, &label] {
        const float height = label.PreferredSize(text.Rect().Size().x).y + frame;
        panel.Rect().SetSizeDelta({PANEL_SIZE.x, std::max(height, PANEL_SIZE.y)});
    });
}

} // namespace

engine::CanvasGroup& AddInstructorScreen(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "InstructorScreen", ScreenOrder::Instructor).Fading();
    AddPulse(screen);

    // Its anchors span part of the screen's width. The shop steps close them up, which leaves it a narrow card.
    const Widget panel = screen.Group("Instructor").At(anchor::TOP, Vec2(0), PANEL_SIZE).Pivot(anchor::TOP).Fading();
    // The width in PANEL_SIZE is added to the quarter of the screen between the anchors: 480 + 580
    // = 1060 on a canvas 1920 wide.
    panel.Rect().SetAnchors({0.375f, 1}, {0.625f, 1});
    const Widget card = panel.Box("Card", theme::PANEL.WithAlpha(0.9f), 34).Fill(16).Border(theme::ACCENT, 4).Shadow();

    const engine::Sprite portrait(engine::ModelPicture(emblems::InstructorBust(), {}, {.yaw = 166, .pitch = 4}));
    // The picture comes to 104 by 104 in the frame of 112. It has no inset at the bottom, so the
    // bust rests on the frame's lower edge.
    card.Box("Frame", theme::ACCENT).At(anchor::LEFT, {16, 0}, Vec2(112)).Picture(portrait).Fill({4, 8, 4, 0});

    const Widget text = card.Text("").Fill({150, 16, 22, 16}).AlignLeft();
    GrowWithText(panel, text);

    auto& instructor = panel.Add<game::InstructorUI>();
    instructor._typeSpeed = 0.03f;
    instructor._rectTransform = panel;
    instructor._image = card;
    instructor._descriptionText = text;
    instructor._sfx = sounds::INSTRUCTOR_TYPING;
    return screen.Get<engine::CanvasGroup>();
}

} // namespace content
