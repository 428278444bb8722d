/*
 * Builds the sign that floats over a customer: a billboard that carries a small canvas with a
 * request bubble and a progress bar. The billboard holds the components that turn, scale and lower
 * it, so that the canvas below needs no movement of its own. The `ClientUI` component gets the
 * widgets, and the customer gets that component. Bubble and bar both start hidden.
 */
#include "content/screens/CustomerBubble.h"

#include "content/models/Emblems.h"
#include "content/screens/ConditionView.h"
#include "content/screens/SignScale.h"
#include "content/screens/Widget.h"
#include "engine/render/ModelPicture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/core/LookAtCamera.h"
#include "game/customers/ClientUI.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/ReservationState.h"

namespace content {

using engine::Vec2;

namespace {

constexpr Vec2 BAR{220, 34};
constexpr float METRES_PER_UNIT = 0.0016f;
constexpr float SEATED_DROP = 0.36f; ///< metres

engine::Sprite IconOf(const engine::MeshPtr& emblem) {
    return engine::Sprite(engine::ModelPicture(emblem, {}, {.size = 128, .yaw = 180, .pitch = 0}));
}

} // namespace

void AddCustomerBubble(game::CustomerNPC& customer, float height) {
    // The canvas is centred on the billboard, so half the bar's height, 34 * 0.0016 / 2 = 0.027 m,
    // is added to put the bar's lower edge at `height`.
    const float standing = height + BAR.y * METRES_PER_UNIT / 2;
    engine::SceneObject& billboard = customer.Object().AddChild("ClientUI", engine::UP * standing);
    billboard.Add<game::LookAtCamera>();
    billboard.Add<SignScale>(SIGN_NEAREST, SIGN_FARTHEST);
    // Watches whether the customer is playing and lowers the sign by 0.36 m for that time. Both
    // targets are absolute heights, so repeated changes cannot add up to a drift.
    billboard.Add<ConditionView>([&customer] { return customer.PlayGameState().IsPlaying(); },
                                 [&billboard, standing](bool seated) {
                                     engine::tween::MoveLocalY(billboard, seated ? standing - SEATED_DROP : standing,
                                                               game::PlayGameState::TWEEN_DURATION);
                                 });
    // A canvas is read by someone who looks along its forward axis. The half turn makes it
    // readable from the side that the billboard's own forward axis points to.
    const Widget canvas =
        Widget::InWorld(billboard.AddChild("Canvas", engine::Vec3(0), {0, 180, 0}), BAR, METRES_PER_UNIT);

    // Beside the head: above it, it would be off the screen or behind the instructor from as near as one serves.
    const Widget bubble =
        canvas.Group("Request").At(anchor::CENTRE, {236, -84}, {216, 190}).Pivot(anchor::LEFT).Hidden();
    // Starts at no size. As the pivot is on the left, the bubble grows out of the side where its
    // tail is once it is scaled up.
    bubble.Object().SetLocalScale(engine::Vec3(0));
    // Added before the body, which covers most of it. The body starts 216 - 190 = 26 units from
    // the left, so just a corner of the turned square shows.
    bubble.Box("Tail", theme::TEXT, 6).At(anchor::LEFT, {10, 0}, Vec2(52)).Object().SetLocalEuler({0, 0, 45});
    const Widget icon = bubble.Box("Body", theme::TEXT, 54).Right(0, 190).Picture().Fill(16);
    const Widget bar = canvas.Bar("Progress", theme::MONEY).Border(theme::TEXT, 3).Hidden();

    auto& view = billboard.Add<game::ClientUI>();
    view._canvasRequest = bubble;
    view._requestIcon = icon;
    view._canvasProgressBar = bar;
    view._progressBarSlider = bar;
    customer._clientUI = view;

    // Static, so that the pictures are made once, at the first customer, and used again for each
    // later one.
    static const engine::Sprite waitIcon = IconOf(emblems::Hourglass());
    static const engine::Sprite angryIcon = IconOf(emblems::AngryFace());
    customer.ReservationState()._waitIcon = waitIcon;
    customer.ReservationState()._angryIcon = angryIcon;
}

} // namespace content
