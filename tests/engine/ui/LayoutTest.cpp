/*
 * Checks where rectangles end up on the screen, first through anchors and a changing screen size,
 * then through nested lists. Sizes and places are set in canvas units, while the bounds are
 * compared in screen pixels, with y growing upwards. Changes to the layout are followed by a step
 * before they are measured.
 */
#include "engine/ui/LayoutList.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

// The points gain a z of 0 because Near compares them as three-dimensional vectors.
void ExpectBounds(const SceneObject& object, Vec2 min, Vec2 max) {
    const Area bounds = object.Get<Rectangle>().ScreenBounds();
    EXPECT_TRUE(support::Near(Vec3(bounds.min, 0), Vec3(min, 0), 0.01f));
    EXPECT_TRUE(support::Near(Vec3(bounds.max, 0), Vec3(max, 0), 0.01f));
}

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
    Rectangle& bar = Rectangle::AddTo(*canvas, "Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0, 1});
    // The bar is stretched between its anchors, so the width is a difference: 1920 - 200 = 1720.
    // From 100 on the left it reaches to 1820, and its top is 20 below 1080.
    bar.SetSizeDelta({-200, 100});
    bar.SetAnchoredPosition({100, -20});
    Rectangle& end = Rectangle::AddTo(bar.Object(), "End");
    end.SetAnchors({1, 0}, {1, 1});
    end.SetSizeDelta({40, 0});
    ExpectBounds(bar.Object(), {100, 960}, {1820, 1060});

    const struct {
        glm::ivec2 screen;
        Vec2 min, max;
    } cases[] = {
        {{2520, 1080}, {2400, 960}, {2440, 1060}},
        {{960, 720}, {900, 660}, {920, 710}},
    };
    for (const auto& [screen, min, max] : cases) {
        Screen::Current().Resize(screen);
        Step();
        ExpectBounds(end.Object(), min, max);
    }

    // A position is in pixels and places the pivot, here the centre of 20 by 50 pixels.
    end.Object().SetPosition({300, 200, 0});
    ExpectBounds(end.Object(), {290, 175}, {310, 225});
}

TEST_F(LayoutTest, NestedListsCloseUpWhenAChildComesOrGoes) {
    SceneObject& outer = AddBox(*canvas, {0, 1000}, {100, 0});
    // With the pivot at the top edge, the list grows downwards from 1000.
    outer.Get<Rectangle>().SetPivot({0.5f, 1});
    auto& list = outer.Add<LayoutList>();
    list._spacing = 10;
    list._padding = 5;
    SceneObject& inner = AddBox(outer, {0, 0}, {100, 0});
    inner.Add<LayoutList>();
    SceneObject& first = AddBox(inner, {0, 0}, {100, 30});
    SceneObject& second = AddBox(inner, {0, 0}, {100, 40});
    SceneObject& last = AddBox(outer, {0, 0}, {100, 100});
    Step();
    // From the top: 5 of padding, 30 for the first and 40 for the second, so 1000 - 75 = 925.
    // Below come 10 of spacing, 100 for the last and 5 of padding, which ends at 810.
    ExpectBounds(second, {0, 925}, {100, 965});
    ExpectBounds(outer, {0, 810}, {100, 1000});

    first.SetActive(false);
    Step();
    // The inner list shrinks to 40 and the outer one follows within the same step.
    ExpectBounds(last, {0, 845}, {100, 945});

    inner.Destroy();
    Step();
    // The spacing goes with the removed child, so only the padding stays above.
    ExpectBounds(last, {0, 895}, {100, 995});
}

} // namespace
} // namespace engine
