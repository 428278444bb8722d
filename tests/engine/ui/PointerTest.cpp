/*
 * Checks which object hears a press, a drag or the wheel. Buttons write their events into one
 * string, and the tests feed pointer events into single steps and compare what was heard.
 * Overlapping boxes settle who is on top, and the scroll tests reuse the same buttons as rows to
 * show when a drag takes a press away from them. Reading the string empties it, so each comparison
 * covers only what came since the last.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutList.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// The centre of a button at the default corner.
constexpr Vec2 INSIDE{50, 50};
constexpr Vec2 OUTSIDE{900, 900};

class PointerTest : public UiTest {
protected:
    /// A button that writes down its press, release and click as "name+", "name-" and "name!".
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 corner = Vec2(0)) {
        SceneObject& object = AddBox(parent, corner, {100, 100});
        auto& trigger = object.Add<PointerTrigger>();
        auto& button = object.Add<Button>();
        // The object owns its handlers, so they fall silent when it is destroyed.
        trigger.OnPress.Add(&object, [this, name] { _heard += name + "+"; });
        trigger.OnRelease.Add(&object, [this, name] { _heard += name + "-"; });
        button.OnClick.Add(&object, [this, name] { _heard += name + "!"; });
        return button;
    }

    std::string Heard() { return std::exchange(_heard, {}); }
    std::string HeardOnTap(Vec2 at = INSIDE) {
        Tap(at);
        return Heard();
    }

private:
    std::string _heard;
};

TEST_F(PointerTest, TheReleaseGoesToThePressedObjectAndClicksOnlyOnIt) {
    Button& button = AddButton(*canvas, "a");
    AddButton(*canvas, "b", {200, 0});
    EXPECT_EQ(HeardOnTap(), "a+a-a!");

    Step({Down(INSIDE)});
    // Released over b, which hears nothing: the press belongs to a, and a gets no click because
    // the pointer has left it.
    Step({Move({250, 50}), Up({250, 50})});
    EXPECT_EQ(Heard(), "a+a-");

    Step({Down(INSIDE)});
    button.Object().SetActive(false);
    Step({Up(INSIDE)});
    EXPECT_EQ(Heard(), "a+a-");

    Step({Down({250, 50})});
    canvas->Destroy();
    // Destruction happens at the end of a frame, so this step makes sure the button is gone before
    // the release.
    Step();
    Step({Up({250, 50})});
    EXPECT_EQ(Heard(), "b+");
}

TEST_F(PointerTest, TheTopmostCatcherTakesThePress) {
    Canvas& upper = AddCanvas(5);
    AddButton(upper.Object(), "upper");
    AddButton(AddCanvas(-1).Object(), "lower");
    AddButton(*canvas, "first");
    SceneObject& second = AddButton(*canvas, "second").Object();
    EXPECT_EQ(HeardOnTap(), "upper+upper-upper!");

    upper.SetCatchesPointers(false);
    // Added last and so on top, but a plain box does not catch pointers until told to.
    Rectangle& cover = AddBox(*canvas, {0, 0}, {100, 100}).Get<Rectangle>();
    // A child that catches the press hands it up to the button it sits in.
    AddBox(second, {0, 0}, {100, 100}).Get<Rectangle>().SetCatchesPointers(true);
    EXPECT_EQ(HeardOnTap(), "second+second-second!");

    cover.SetCatchesPointers(true);
    // The cover has no control to hand the press to, but it still keeps the press from those
    // beneath.
    EXPECT_EQ(HeardOnTap(), "");
    EXPECT_EQ(ObjectAt(Scene(), INSIDE), &cover.Object());
    EXPECT_TRUE(ReachableControls(Scene()).empty());

    // Scaled to nothing, it covers nothing. Only the second button is reachable, as it hides the
    // first and the lower canvas, and the upper canvas no longer catches.
    cover.Object().SetLocalScale(Vec3(0));
    EXPECT_EQ(ReachableControls(Scene()), std::vector{&second});
}

TEST_F(PointerTest, GroupsAndLockedButtonsDecideWhoHearsAPress) {
    AddButton(*canvas, "under");
    SceneObject& window = AddBox(*canvas, {0, 0}, {500, 500});
    auto& group = window.Add<CanvasGroup>();
    Button& button = AddButton(AddBox(window, {0, 0}, {200, 200}), "a");

    // Being invisible alone does not stop a press.
    group.SetAlpha(0);
    EXPECT_EQ(HeardOnTap(), "a+a-a!");
    group.SetInteractable(false);
    // The locked group silences its button but still blocks the one under it; only without
    // blocking does the press fall through.
    EXPECT_EQ(HeardOnTap(), "");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HeardOnTap(), "under+under-under!");
    group.SetEnabled(false);
    // Disabling the group suspends all its settings, though they are still in place.
    EXPECT_EQ(HeardOnTap(), "a+a-a!");
    button.SetInteractable(false);
    EXPECT_EQ(HeardOnTap(), "");
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherPresses) {
    AddButton(*canvas, "a");
    auto& stick = AddBox(*canvas, {400, 400}, {200, 200}).Add<Joystick>();

    // The stick's centre is (500, 500) and its reach 100, so 50 to the right gives 0.5.
    Step({Down({550, 500}, 3)});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(HeardOnTap(), "a+a-a!");
    // A second finger on the stick does not take it over from the first.
    Tap({450, 500});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);

    Step({Move({200, 900}, 3)});
    // The finger is at (-300, 400) from the centre, 500 away, which is cut to length 1. It goes on
    // steering outside the stick's box.
    EXPECT_TRUE(support::Near({stick.Horizontal(), stick.Vertical(), 0}, {-0.6f, 0.8f, 0}));
    Step({Up({200, 900}, 3)});
    EXPECT_EQ(Vec2(stick.Horizontal(), stick.Vertical()), Vec2(0));
}

TEST_F(PointerTest, APauseLetsGoWithoutAClickAndButtonsStillWorkDuringIt) {
    AddButton(*canvas, "a");
    Step({Down(INSIDE)});
    App().SetPaused(PauseReason::Advertisement, true);
    // The pause has already ended the press, so this release comes too late for a click.
    Step({Up(INSIDE)});
    EXPECT_EQ(Heard(), "a+a-");
    EXPECT_EQ(HeardOnTap(), "a+a-a!");
}

/// Ten buttons, 1000 high together, in a view 300 high.
class ScrollTest : public PointerTest {
protected:
    ScrollTest() {
        view = &AddBox(*canvas, {0, 300}, {100, 300}).Add<ScrollView>();
        Rectangle& content = Rectangle::AddTo(view->Object(), "Content");
        // Anchored and pivoted at the top, the content moves up as y grows, so a positive offset
        // means scrolled down.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.Object().Add<LayoutList>();
        view->_content = content;
        for (int row = 0; row < 10; ++row) {
            AddButton(content.Object(), std::to_string(row));
        }
        // The list needs a step to place its rows and set the content's height.
        Step();
    }

    // Ranges from 0 at the top to 700, the content's 1000 less the view's 300.
    float Offset() const { return view->_content->AnchoredPosition().y; }
    /// Turns the wheel towards the player, which goes down the list, and waits until the list stands still.
    void Wheel(Vec2 at, float notches) {
        Step({WheelEvent{at, {0, -notches}}});
        Wait(0.5f);
    }

    ScrollView* view;
};

TEST_F(ScrollTest, DraggingFromAButtonScrollsInsteadOfClicking) {
    Step({Down({50, 350})});
    // Five pixels are too few for a drag, so the button still gets its click.
    Step({Move({50, 355}), Up({50, 355})});
    EXPECT_EQ(Heard(), "2+2-2!");
    EXPECT_EQ(Offset(), 0);

    Step({Down({50, 350})});
    Step({Move({50, 550})});
    // Holding still before letting go leaves no speed to glide on, so the offset stays at the 200
    // dragged.
    Wait(0.5f);
    Step({Up({50, 550})});
    Wait(0.5f);
    EXPECT_EQ(Heard(), "2+2-");
    EXPECT_NEAR(Offset(), 200, 0.01f);

    // Scrolled by 200, two rows of 100 have gone by and row 4 is where row 2 was.
    EXPECT_EQ(HeardOnTap({50, 350}), "4+4-4!");
    EXPECT_EQ(HeardOnTap({50, 250}), "") << "a row outside the view";
}

TEST_F(ScrollTest, AFlickGlidesOnAndStopsAtTheEnd) {
    Step({Down({50, 310})});
    for (int frame = 1; frame <= 5; ++frame) {
        Step({Move({50, 310 + 50 * frame})});
    }
    Step({Up({50, 560})});
    // The drag itself makes up 250, so the glide has to bring the rest over the next frames.
    EXPECT_LT(Offset(), 350);
    Wait(3);
    EXPECT_EQ(Offset(), 700);
    // Counted from the bottom: 0 is the end of the list and 1 its top.
    EXPECT_EQ(view->NormalizedPosition(), 0);

    view->SetNormalizedPosition(1);
    view->SetVertical(false);
    Step({Down({50, 350})});
    Step({Move(OUTSIDE)});
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, TheWheelSlidesTheListUnderThePointerAndStopsAtTheEnds) {
    Step({WheelEvent{{50, 350}, {0, -1}}});
    EXPECT_GT(Offset(), 0);
    EXPECT_LT(Offset(), 150) << "a notch slides rather than jumps";
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Offset(), 150);

    const struct {
        Vec2 at;
        float notches, offset;
    } cases[] = {
        {{50, 350}, 0.25f, 187.5f}, // a touchpad's small swipe
        {{50, 250}, 1, 187.5f},     // below the view
        {{150, 350}, 1, 187.5f},    // beside it
        {{50, 590}, 20, 700},       {{50, 590}, -20, 0},
    };
    for (const auto& [at, notches, offset] : cases) {
        Wheel(at, notches);
        EXPECT_FLOAT_EQ(Offset(), offset) << at.x << ", " << at.y << ": " << notches;
    }
    EXPECT_EQ(Heard(), "") << "the wheel presses nothing";

    // What is asked beyond an end is not kept for later: the way back begins at once.
    Step({WheelEvent{{50, 350}, {0, 20}}});
    Wheel({50, 350}, 1);
    EXPECT_FLOAT_EQ(Offset(), 150);

    view->SetVertical(false);
    Wheel({50, 350}, 1);
    // A view that does not scroll vertically ignores the wheel and keeps its place.
    EXPECT_EQ(Offset(), 150);
}

} // namespace
} // namespace engine
