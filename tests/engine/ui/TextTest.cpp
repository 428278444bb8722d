/*
 * Checks how text is laid out and what a canvas then puts into its draw list. The layout cases
 * call LayOutText directly with a text, a style and a room. The painting cases build boxes under
 * the fixture's canvas, change a component and look at the quads of a newly filled CanvasDrawList,
 * so colours, clipping and texture coordinates are compared as data.
 */
#include "engine/render/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

TEST(TextLayoutTest, WrapsBetweenWordsAndShrinksToFit) {
    const struct {
        const char* text;
        Vec2 room;
        int lines;
        bool shrinks;
        bool fits;
    } cases[] = {
        {"Привет, мир", {400, 100}, 1, false, true},
        {"Привет, мир", {180, 100}, 2, false, true},
        {"Привет, мир", {180, 40}, 1, true, true},
        {"one\n\ntwo", {400, 200}, 3, false, true},
        {"Einstellungen", {180, 200}, 1, true, true},
        {"Einstellungen", {20, 200}, 1, true, false},
        {"", {100, 100}, 1, false, true},
    };
    for (const auto& [text, room, lines, shrinks, fits] : cases) {
        SCOPED_TRACE(testing::Message() << text << " in " << room.x << " by " << room.y);
        const TextLayout layout = LayOutText(text, {.size = 40}, room);
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_EQ(layout.fontSize < 40, shrinks);
        EXPECT_GE(layout.fontSize, 20);
        EXPECT_EQ(layout.fits, fits);
        for (const PlacedGlyph& placed : layout.glyphs) {
            EXPECT_NE(placed.glyph, 0U);
            // Glyphs are held to the room only when the layout says it fits; "Einstellungen" in a
            // width of 20 may stick out even at the smallest size.
            EXPECT_TRUE(!fits || (Area{Vec2(0), room}.Contains(placed.position)));
        }
    }
}

TEST(TextLayoutTest, ColourTagsTintWhatTheyEncloseAndAnythingElseIsText) {
    // A closing tag with nothing open is dropped, while a tag that never ends stays as text.
    // Glyphs 0, 1 and 2 are я, ü and c, and only ü lies inside a complete pair.
    const TextLayout layout = LayOutText("я<color=green>ü</color>c</color><color=gre", {}, {1000, 100});
    EXPECT_EQ(layout.plainText, "яüc<color=gre");
    EXPECT_FALSE(layout.glyphs[0].color);
    EXPECT_TRUE(layout.glyphs[1].color);
    EXPECT_FALSE(layout.glyphs[2].color);
}

class PaintTest : public UiTest {
protected:
    CanvasDrawList Paint() {
        CanvasDrawList list;
        Scene().GetSystem<CanvasSource>().fill(list);
        return list;
    }
};

TEST_F(PaintTest, OnlyWhatShowsIsDrawnAndRead) {
    SceneObject& view = AddBox(*canvas, {100, 100}, {400, 200});
    view.Add<ScrollView>();
    auto& group = view.Add<CanvasGroup>();
    auto& label = AddBox(view, {0, 150}, {400, 100}).Add<Label>();
    label.SetText("stale");
    AddBox(view, {0, 300}, {400, 100}).Add<Label>().SetText("scrolled away");
    // Painting "stale" first means the next paint has to notice both the new text and the new
    // alpha.
    Paint();

    label.SetText("<color=green>Hi</color>");
    group.SetAlpha(0.5f);
    const std::vector<CanvasQuad> quads = Paint().screen;
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].topColor.a, 0.5f);
    // The view's corner plus its size: 100 + 400 and 100 + 200.
    EXPECT_EQ(quads[0].clipMax, Vec2(500, 300));
    EXPECT_GT(quads[1].texture->ColorAt((quads[1].uvTopLeft + quads[1].uvBottomRight) / 2.0f).a, 0.5f)
        << "the i's stem";
    EXPECT_EQ(VisibleTexts(Scene()), std::vector<std::string>{"Hi"});

    group.SetAlpha(0);
    EXPECT_TRUE(Paint().screen.empty());

    DrawImmediateLabel(Scene(), {.text = "FPS"});
    Step();
    // One quad for each letter of "FPS"; the group at alpha 0 adds none.
    EXPECT_EQ(Paint().screen.size(), 3U);
    Step();
    EXPECT_TRUE(VisibleTexts(Scene()).empty());
}

TEST_F(PaintTest, BadImagesDoNotReachTheRenderer) {
    auto& image = AddBox(*canvas, {0, 0}, {100, 100}).Add<Image>();
    image.SetFillAmount(NAN);
    EXPECT_EQ(Paint().screen.at(0).radialFill, 1);

    image.SetSprite({});
    EXPECT_TRUE(Paint().screen.empty());

    image.SetSprite(Sprite::Symbol("no_such_symbol"));
    Paint();
    EXPECT_TRUE(Paint().screen.empty());
    EXPECT_EQ(log.Count("no_such_symbol"), 1);
}

} // namespace
} // namespace engine
