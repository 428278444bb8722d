/*
 * Plays the on-screen notices of a launched club through time and checks what they show at chosen
 * moments: toasts, HUD, info panel, money popups, button presses, stars, floating amounts and the
 * frame rate. Most tests trigger a notice, let a set time pass with Wait, and then read alpha,
 * scale, colour or text from the live objects. Several start a second change while the first is
 * still running, because the later call has to win over the animation that it interrupts.
 */
#include "content/catalogue/Sounds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/presentation/FPSCounter.h"
#include "game/presentation/FloatingText.h"
#include "game/presentation/HUD.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/MoneyPopup.h"
#include "game/presentation/MoneyPopupManager.h"
#include "game/presentation/UIInfo.h"
#include "game/presentation/UIStarsController.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Feedback.h"

using namespace engine;
using namespace game;
using support::Near;

namespace {

class Notices : public support::ClubTest {
protected:
    void SetUp() override { Launch(); }

    // A popup that has finished stays in the scene as an inactive object, and FindAll returns it
    // too, so the inactive ones have to be filtered out.
    std::vector<MoneyPopup*> FlyingPopups() {
        std::vector<MoneyPopup*> popups = Scene().FindAll<MoneyPopup>();
        std::erase_if(popups, [](const MoneyPopup* popup) { return !popup->Object().IsActive(); });
        return popups;
    }
};

TEST_F(Notices, ANewToastGetsItsFullTimeWheneverItComes) {
    const support::Feedback feedback;
    auto& toasts = The<MessageManager>();
    // A toast is fully visible for at least 1.45 s and gone by 1.85 s. The second one therefore
    // comes early in the first, just before its fade, and during the fade, and must get the full
    // time in all three cases.
    for (const float delay : {0.2f, 1.4f, 1.6f}) {
        SCOPED_TRACE(delay);
        toasts.DisplayCustomMessage("First", colors::YELLOW);
        Wait(delay);
        toasts.DisplayCustomMessage("Second", colors::RED);
        Wait(1.45f);
        EXPECT_TRUE(Shows("Second"));
        EXPECT_EQ(toasts._messageText->GetColor(), colors::RED);
        EXPECT_EQ(toasts._canvasGroup->Alpha(), 1);
        Wait(0.4f);
        EXPECT_EQ(toasts._canvasGroup->Alpha(), 0);
    }
    // Three rounds of two toasts, so a toast that replaces another still makes its own sound.
    EXPECT_EQ(feedback.Count(content::sounds::TOAST), 6);
}

TEST_F(Notices, TheHudLetsGoAtOnceAndTheLastWordHolds) {
    auto& hud = The<HUD>();
    hud.Hide();
    // Taps must stop at the call itself, before the fade has had any time to run.
    EXPECT_FALSE(CanTap("Interact"));
    Wait(0.05f);
    hud.Show();
    EXPECT_TRUE(CanTap("Interact"));
    // One second outlasts the fade that Hide began, so a fade that was not cancelled would show up
    // as a lower alpha.
    Wait(1);
    EXPECT_EQ(hud._canvasGroup->Alpha(), 1);

    hud.Show();
    hud.Hide();
    Wait(1);
    EXPECT_EQ(hud._canvasGroup->Alpha(), 0);
}

TEST_F(Notices, TheInfoPanelStaysUpFromOneTargetToTheNext) {
    auto& info = The<UIInfo>();
    info.ShowInfo("First", {});
    Wait(0.3f);
    info.Hide();
    // Show follows Hide within one frame. If the hiding animation survived, it would shrink the
    // panel under the second text.
    info.ShowInfo("Second", {});
    Wait(0.3f);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_EQ(info.Object().LocalScale(), Vec3(1));
    info.Hide();
    Wait(0.3f);
    EXPECT_FALSE(Shows("Second"));
}

TEST_F(Notices, APopupSwellsSettlesAndFadesAsItRises) {
    The<MoneyPopupManager>().ShowMoneyPopup(12.5f);
    const MoneyPopup& popup = *FlyingPopups().at(0);
    EXPECT_EQ(popup.TextComponent().GetColor(), colors::GREEN);

    struct Moment {
        float time, scale, alpha, height;
    };
    float now = 0;
    // The times count from the appearance of the popup: it swells past its full size to 1.2,
    // settles at 1, then rises and shrinks to 0.8 while it fades.
    for (const auto& [time, scale, alpha, height] : {Moment{0.05f, 0, 0, 365},
                                                     {0.4f, 1.2f, 1, 365},
                                                     {0.6333f, 1, 1, 365},
                                                     {1.3f, 1, 1, 434},
                                                     {1.8f, 0.84f, 1, 460},
                                                     {2.1f, 0.8f, 0.02f, 465}}) {
        SCOPED_TRACE(time);
        // Turns the absolute time into a wait: exchange hands back the previous moment and stores
        // the new one, so the second row waits 0.4 - 0.05 = 0.35 s.
        Wait(time - std::exchange(now, time));
        EXPECT_NEAR(popup.Object().LocalScale().x, scale, 0.03f);
        EXPECT_NEAR(popup.CanvasGroup().Alpha(), alpha, 0.03f);
        EXPECT_TRUE(Near(popup.Object().Position(), {640, height, 0}, 2));
    }
    Wait(0.1f);
    EXPECT_TRUE(FlyingPopups().empty());
}

TEST_F(Notices, ThePopupPoolGrowsToTheBusiestMomentAndNoFurther) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            // Negative zero must print without a minus sign, and it takes the colour of a loss
            // because it is not above zero.
            The<MoneyPopupManager>().ShowMoneyPopup(-0.0f);
        }
        ASSERT_EQ(FlyingPopups().size(), 12U);
        EXPECT_EQ(FlyingPopups().back()->TextComponent().Text(), "0$");
        EXPECT_EQ(FlyingPopups().back()->TextComponent().GetColor(), colors::RED);
        Wait(2.5f);
    }
    // 24 popups were shown, but the second round reused the 12 objects of the first.
    EXPECT_EQ(Scene().FindAll<MoneyPopup>().size(), 12U);
}

TEST_F(Notices, AButtonComesBackFromTheShortestPress) {
    const SceneObject& button = *Scene().FindObject("Interact");
    const Color color = button.Get<Image>().GetColor();
    Tap(button, 0.05f);
    // The press lasted only 0.05 s, so the button is still shrunk here and has to find its way
    // back after the release.
    EXPECT_LT(button.LocalScale().x, 0.99f);
    Wait(0.2f);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    EXPECT_EQ(button.Get<Image>().GetColor(), color);
}

TEST_F(Notices, StarsShowWhatTheRowCanHold) {
    auto& row = The<UIStarsController>();
    // A rating of 7 fills the five stars there are and warns, while -1 leaves the row empty
    // without a warning, as the check of the whole log shows.
    for (const auto& [rating, expected] : {std::pair{7, "*****"}, {2, "**..."}, {-1, "....."}}) {
        row.SetStarRating(rating);
        std::string shown;
        for (const Image* star : row._starImages) {
            shown += star->GetSprite() == row._fullStarSprite ? '*' : '.';
        }
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Invalid star rating: 7, maximum rating is 5"});
}

TEST_F(Notices, AFloatingAmountFliesOnceAndPutsItselfAway) {
    auto& text = Scene().AddObject("Floating").Add<FloatingText>();
    text.textLabel = Rectangle::AddTo(text.Object(), "Label").Object().Add<Label>();
    text.startPositionTransform = Scene().AddObject("From", {100, 0, 0});
    text.targetTransform = Scene().AddObject("To", {100, 200, 0});
    int arrivals = 0;
    text.StartAnimation(-3.456f, [&] { ++arrivals; });
    // The amount is rounded to cents and printed without its sign, so only the red colour tells
    // that it is negative.
    EXPECT_EQ(text.textLabel->Text(), "$3.46");
    EXPECT_EQ(text.textLabel->GetColor(), colors::RED);

    Wait(0.5f);
    // Half a second is half the flight: y has gone from 0 to 100 out of 200, and the alpha is down
    // to 0.5.
    EXPECT_TRUE(Near(text.textLabel->Object().Position(), {100, 100, 0}, 4));
    EXPECT_NEAR(text.textLabel->GetColor().a, 0.5f, 0.02f);
    Wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(text.Object().IsActive());
}

TEST_F(Notices, TheFrameRateShowsOnlyWhenAskedForAndCountsRealFrames) {
    auto& counter = The<FPSCounter>();
    EXPECT_FALSE(counter.Object().IsActive());
    counter._showFPS = true;
    counter.Object().SetActive(true);
    // Sixty frames take one real second but three scaled ones, so a counter that used scaled time
    // would show 20.
    Time::SetScale(3);
    Wait(2);
    EXPECT_TRUE(Shows("FPS: 60"));
}

} // namespace
