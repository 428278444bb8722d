/*
 * Moves the cleaning sign and a customer's request bubble to several distances ahead of the camera
 * and measures what share of the screen's height each takes up.
 */
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rectangle.h"
#include "game/club/Table.h"
#include "game/customers/ClientUI.h"
#include "game/customers/CustomerNPC.h"
#include "tests/support/ClubTest.h"

using namespace engine;

namespace {

using Signs = support::ClubTest;

TEST_F(Signs, StayReadableFromAcrossTheClubAndNeverFillTheScreenUpClose) {
    Launch();
    game::Table& table = The<game::Table>();
    table.ShowCleaningSignal();
    const game::CustomerNPC* const customer = AwaitCustomer(table);
    ASSERT_NE(customer, nullptr);

    struct Sign {
        const char* name;
        SceneObject& billboard;
        // The billboard is what gets moved, and the face is the rectangle whose height is
        // measured.
        const Rectangle& face;
    };
    SceneObject& cleaning = *table._cleaningCanvas;
    SceneObject& bubble = customer->_clientUI->Object();
    for (const Sign& sign : {Sign{"cleaning", cleaning, *cleaning.FindAllBelow<Rectangle>().front()},
                             Sign{"request", bubble, customer->_clientUI->_canvasRequest->Object().Get<Rectangle>()}}) {
        for (const float metres : {0.5f, 1.2f, 2.5f, 4.0f, 8.0f, 16.0f}) {
            sign.billboard.SetPosition(Ahead(metres));
            // The sign needs a frame at its new place before it is measured.
            Step();
            const Camera& camera = *Camera::Main(Scene());
            const auto height = [&](float y) {
                return camera.WorldToViewportPoint(sign.face.Object().ToWorld({0, y, 0})).y;
            };
            // Shares of the screen's height.
            const float share = std::abs(height(sign.face.LocalArea().max.y) - height(sign.face.LocalArea().min.y));
            // From 0.5 to 16 metres a sign of fixed size would shrink 32 times on screen, but
            // these limits allow only a factor of 4, so signs must grow with distance.
            EXPECT_LT(share, 0.14f) << sign.name << " at " << metres;
            EXPECT_GT(share, 0.035f) << sign.name << " at " << metres;
        }
    }
}

} // namespace
