/*
 * Checks how the crosshair settles on a target and how one interact button serves single uses,
 * holds, repeated uses and throwing. A ray check at intervals finds the nearest target in reach,
 * and the press then goes to it, so a change of scene is followed by a wait before its effect is
 * read. Press and Release are sent apart where the length of a hold matters. The last tests bind
 * handlers to the buttons manager directly, to show which handler a tap reaches and when the
 * announcement and the pulse come.
 */
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/core/CrosshairTest.h"
#include "tests/support/Feedback.h"

using namespace engine;
using namespace game;
using support::Target;

namespace {

class Interaction : public support::CrosshairTest {
protected:
    Image& Crosshair() { return *The<InteractController>()._crosshair; }
};

TEST_F(Interaction, TargetsHearOnceWhenTheCrosshairComesAndGoes) {
    // Lies 0.2 m beyond the range and must hear nothing throughout, even while the nearer target
    // is cleared or hidden.
    Target& outOfReach = PointAt("Target", The<InteractController>()._interactRange + 0.2f);
    Target& target = PointAt();
    Wait(1);
    EXPECT_EQ(target.rays, "+");

    // Clearing forgets the target without telling it, so the next check greets it as new: a second
    // plus with no minus between.
    InteractController::ClearCurrentInteractable();
    Wait(CHECK);
    EXPECT_EQ(target.rays, "++");

    // A collider below a target hides what is behind it, and does not stand for its parent.
    SceneObject& part = target.Object().AddChild("Part");
    part.SetPosition(Ahead(1));
    part.Add<BoxCollider>(Vec3(0.1f));
    Wait(CHECK);
    EXPECT_EQ(target.rays, "++-");
    EXPECT_EQ(outOfReach.rays, "");
}

TEST_F(Interaction, APressUsesAPlainTargetOnceHoweverShortOrLong) {
    Target& target = PointAt();
    Press();
    EXPECT_EQ(Crosshair().FillAmount(), 1); // not 0 / 0
    Wait(1);
    Release();
    EXPECT_EQ(target.uses, 1);

    const Vec2 button = Scene().FindObject("Interact")->Get<Rectangle>().ScreenBounds().Centre();
    // Both events arrive in one step, so the press is shorter than a frame and must still count.
    Step({PointerEvent{PointerEvent::Kind::Down, 0, button}, PointerEvent{PointerEvent::Kind::Up, 0, button}});
    Step();
    EXPECT_EQ(target.uses, 2);

    target.accepts = false;
    Tap("Interact", 0.5f);
    EXPECT_EQ(target.uses, 2);
}

TEST_F(Interaction, AHoldFillsTheCrosshairAndBeginsAnewWithEveryPress) {
    Target& target = PointAt();
    target.holdTime = 1;
    Press();
    Wait(0.75f);
    // 0.75 s of a 1 s hold; the tolerance leaves room for the length of a frame.
    EXPECT_NEAR(Crosshair().FillAmount(), 0.75f, 0.02f);
    EXPECT_EQ(Crosshair().GetColor(), colors::GREEN);
    Release();
    EXPECT_EQ(Crosshair().FillAmount(), 1);
    EXPECT_EQ(Crosshair().GetColor(), colors::GREY);

    Press();
    // Added to the 0.75 s before, this would pass the full second, so no use here proves that the
    // release dropped the progress.
    Wait(0.9f);
    EXPECT_EQ(target.uses, 0);
    // Now 3.4 s in all, more than three hold times, but a single target is used once a press.
    Wait(2.5f);
    EXPECT_EQ(target.uses, 1);
}

TEST_F(Interaction, ARepeatableTargetIsUsedAtThePressAndThenAtItsOwnPace) {
    Target& target = PointAt();
    target.holdTime = 0.2f;
    target.single = false;
    Press();
    EXPECT_EQ(target.uses, 1);
    // One use at the press and one for each full 0.2 s: 0.7 / 0.2 is 3.5, so three more make four.
    Wait(0.7f);
    EXPECT_EQ(target.uses, 4);

    Time::SetScale(5);
    // At scale 5 this frame stands for 0.5 s, more than two paces, and still brings one use.
    App().Step(0.1f);
    EXPECT_EQ(target.uses, 5);

    Save(); // a pause lets go of the button
    Wait(1);
    EXPECT_EQ(target.uses, 5);
}

TEST_F(Interaction, AHoldCarriesOverToTheNextTargetButNotAcrossNothing) {
    Target& behind = PointAt("Target", 2);
    Target& before = PointAt();
    behind.holdTime = 0.5f;
    before.holdTime = 1;
    Press();
    Wait(0.6f);
    // The 0.6 s already held exceed the 0.5 s the target behind asks for, so it is used as soon as
    // it comes into sight. The wait for the check alone would be too short.
    SetInSight(before, false);
    EXPECT_EQ(before.uses, 0);
    EXPECT_EQ(behind.uses, 1);
    Release();

    Press();
    // One check with nothing in sight ends the hold. The second that follows is twice the hold
    // time, but without a new press it counts for nothing.
    SetInSight(behind, false);
    SetInSight(behind, true);
    Wait(1);
    EXPECT_EQ(behind.uses, 1);
}

TEST_F(Interaction, WithoutAWillingTargetTheButtonThrowsOnceTheTutorialIsOver) {
    CarryOpen(Cola());
    Wait(FLIGHT);
    Target& target = PointAt();
    Tap("Interact");
    EXPECT_EQ(target.uses, 1);
    EXPECT_TRUE(Hand().HasBox());

    TutorialManager::IsTutorialCompleted = false;
    target.accepts = false;
    // Out of sight and back, so that the refusal is met by a fresh check. An unwilling target gets
    // no plus on its return, which is why its record ends as "+-".
    SetInSight(target, false);
    SetInSight(target, true);
    Tap("Interact");
    EXPECT_TRUE(Hand().HasBox());

    TutorialManager::IsTutorialCompleted = true;
    Wait(CHECK);
    Tap("Interact");
    EXPECT_FALSE(Hand().HasBox());
    EXPECT_EQ(target.rays, "+-");
}

using ContextButtons = support::CrosshairTest;

TEST_F(ContextButtons, EachShowsWithItsLatestActionAndOnlyTakeIsAnnounced) {
    using Buttons = UIButtonsManager;
    struct Case {
        const char* name;
        void (Buttons::*set)(Action);
        void (Buttons::*remove)();
        const char* expected;
    };
    Buttons& buttons = The<Buttons>();
    support::Feedback feedback;
    std::string heard;
    buttons.OnBtnInteraction.Add(&feedback, [&] { heard += " announced"; });

    // The order in "new announced" matters: the handler runs before the announcement. The missing
    // "old" shows that a second handler replaces the first.
    for (const auto& [name, set, remove, expected] :
         {Case{"Take", &Buttons::SetTakeButtonListener, &Buttons::RemoveTakeListener, "new announced"},
          Case{"Place", &Buttons::SetPlaceButtonListener, &Buttons::RemovePlaceListener, "new"},
          Case{"Sell", &Buttons::SetSellButtonListener, &Buttons::RemoveSellListener, "new"},
          Case{"Open", &Buttons::SetOpenButtonListener, &Buttons::RemoveOpenListener, "new"},
          Case{"Close", &Buttons::SetCloseButtonListener, &Buttons::RemoveCloseListener, "new"}}) {
        SCOPED_TRACE(name);
        heard.clear();
        feedback.pulses.clear();
        EXPECT_FALSE(CanTap(name));
        (buttons.*set)([&] { heard += "old"; });
        (buttons.*set)([&] { heard += "new"; });
        Wait(CHECK);
        Tap(name);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(feedback.pulses, std::vector{HapticPreset::LightImpact});
        (buttons.*remove)();
        EXPECT_FALSE(CanTap(name));
    }
}

TEST_F(ContextButtons, InteractTellsWhoeverHasItAtThePressAndAtTheRelease) {
    auto& buttons = The<UIButtonsManager>();
    support::Feedback feedback;
    std::string heard;
    buttons.OnBtnInteraction.Add(&feedback, [&] { heard += "announced "; });
    const auto bind = [&](const std::string& name) {
        // The name is copied because the handler outlives the argument of bind.
        buttons.SetInteractButtonEntry([&heard, name](bool down) { heard += name + (down ? " down " : " up "); });
    };

    bind("first");
    Press();
    // Bound while the button is down: the release goes to the handler of that moment, not to the
    // one that got the press.
    bind("second");
    Wait(0.2f);
    Release();
    buttons.RemoveInterectListener();
    Tap("Interact");
    EXPECT_EQ(heard, "first down announced second up ");
    EXPECT_EQ(feedback.pulses.size(), 1U);
}

TEST_F(ContextButtons, EveryNewTargetBeginsWithTheUsualIcon) {
    auto& buttons = The<UIButtonsManager>();
    const Sprite usual = buttons._interactIcon->GetSprite();
    buttons.SetInteractIcon(Sprite::Symbol("star"));
    // Makes sure the icon did change, or the last check would prove nothing.
    EXPECT_NE(buttons._interactIcon->GetSprite(), usual);
    PointAt();
    EXPECT_EQ(buttons._interactIcon->GetSprite(), usual);
}

} // namespace
