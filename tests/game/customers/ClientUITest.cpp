/*
 * Checks the progress bar and the request bubble of the customer's view by letting game time pass
 * and reading the slider and the canvas alphas. The first two tests use the view of a launched
 * club, while the last builds a bare scene in which the bar is an object apart from the view. What
 * matters throughout is that a timed effect neither outlives its view nor disturbs the one started
 * after it.
 */
#include "game/customers/ClientUI.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "tests/support/ClubTest.h"
#include "tests/support/EngineTest.h"

namespace {

using ClientUITest = support::ClubTest;

TEST_F(ClientUITest, BarDrainsPausesAndRestartsWithoutTheOldDrainHidingIt) {
    Launch(Tutorial::AsStored);
    auto& view = The<game::ClientUI>();
    view.ShowProgressBar(4);
    Wait(2.45f);
    view.PauseProgressBar(true);
    Wait(5);
    // The wait was 0.45 seconds longer than half of the 4, yet the bar is expected at one half.
    // The 5 seconds of pause must not count.
    EXPECT_NEAR(view._progressBarSlider->Value(), 0.5f, 0.02f);

    view.PauseProgressBar(false);
    view.ShowProgressBar(4);
    Wait(4);
    // The first drain had about 2 seconds left when it was resumed. Had it survived the restart,
    // it would have hidden the bar before this point.
    EXPECT_EQ(view._canvasProgressBar->Alpha(), 1);
    Wait(1);
    EXPECT_EQ(view._canvasProgressBar->Alpha(), 0);
}

TEST_F(ClientUITest, BubbleStaysUnlessItIsGivenATime) {
    Launch(Tutorial::AsStored);
    auto& view = The<game::ClientUI>();
    // A time of 0 means no end: the bubble stays until something else changes it.
    view.ShowRequest(engine::Sprite::Plain(), 0);
    Wait(3);
    EXPECT_EQ(view._canvasRequest->Alpha(), 1);
    view.ShowRequest(engine::Sprite::Plain(), 2);
    Wait(2.6f);
    EXPECT_EQ(view._canvasRequest->Alpha(), 0);
}

using ClientUIAlone = support::EngineTest;

TEST_F(ClientUIAlone, BarThatOutlivesTheViewStopsDraining) {
    Load([](engine::Scene& scene) {
        engine::SceneObject& bar = scene.AddObject("Bar");
        auto& view = scene.AddObject("View").Add<game::ClientUI>();
        view._canvasProgressBar = bar.Add<engine::CanvasGroup>();
        view._progressBarSlider = bar.Add<engine::Slider>();
    });
    Step();
    Scene().FindAll<game::ClientUI>().front()->ShowProgressBar(2);
    Wait(1.45f);
    // The bar lies outside the destroyed object, so it can still be read afterwards. It must stand
    // where the view left it, at half and visible.
    Scene().FindObject("View")->Destroy();
    Wait(3);
    const engine::SceneObject& bar = *Scene().FindObject("Bar");
    EXPECT_NEAR(bar.Get<engine::Slider>().Value(), 0.5f, 0.02f);
    EXPECT_EQ(bar.Get<engine::CanvasGroup>().Alpha(), 1);
}

} // namespace
