#include "content/screens/InstructorScreen.h"

#include "content/catalogue/Sounds.h"
#include "content/models/Emblems.h"
#include "content/screens/Widget.h"
#include "engine/render/ModelPicture.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"

namespace content {

using engine::Vec2;

engine::CanvasGroup& AddInstructorScreen(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "InstructorScreen", ScreenOrder::Instructor).Fading();
    screen.Add<game::PulsatingButton>();

    // Its anchors span part of the screen's width. The shop steps close them up, which leaves it a narrow card.
    const Widget panel = screen.Group("Instructor").At(anchor::TOP, {0, 8}, {580, 252}).Fading();
    panel.Rect().SetAnchors({0.385f, 1}, {0.615f, 1});
    const Widget card =
        panel.Box("Card", theme::PANEL.WithAlpha(0.9f), theme::PANEL_RADIUS).Fill(16).Border(theme::ACCENT, 4).Shadow();

    const engine::Sprite portrait(engine::ModelPicture(emblems::InstructorBust(), {}, {.yaw = 166, .pitch = 4}));
    card.Box("Frame", theme::ACCENT).At(anchor::LEFT, {22, 0}, Vec2(152)).Picture(portrait).Fill({4, 8, 4, 0});

    auto& instructor = panel.Add<game::InstructorUI>();
    instructor._typeSpeed = 0.03f;
    instructor._rectTransform = panel;
    instructor._image = card;
    instructor._descriptionText = card.Text("", {.size = 34}).Fill({196, 14, 22, 14}).AlignLeft();
    instructor._sfx = sounds::INSTRUCTOR_TYPING;
    return screen.Get<engine::CanvasGroup>();
}

} // namespace content
