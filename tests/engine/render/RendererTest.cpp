#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Outline.h"
#include "engine/render/Parallel.h"
#include "tests/engine/render/Shapes.h"
#include "tests/support/EngineTest.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr Color BLUE{0, 0, 1};

/// A camera at the origin, and a blue wall that fills its view.
class RendererTest : public support::EngineTest {
protected:
    RendererTest() { AddGlowingBox({0, 0, 6}, {30, 30, 0.1f}, BLUE).Get<MeshRenderer>().MakeStatic(); }

    SceneObject& AddGlowingBox(Vec3 position, Vec3 size, Color color) {
        SceneObject& box = Scene().AddObject("Box", position);
        box.Add<MeshRenderer>(support::BoxMesh(size, color, 1));
        return box;
    }

    void Look() { _picture = view.Capture(Scene(), Antialiasing::EdgeFilter); }
    const std::vector<Pixel>& Picture() const { return _picture->Pixels(); }
    Color OnScreen(Vec2 pixel) const {
        return _picture->ColorAt(Vec2(pixel.x, Screen::Size().y - pixel.y) / Screen::Size());
    }
    /// Each pixel, counted from the bottom left, is of its colour.
    void ExpectOnScreen(std::span<const std::pair<Vec2, Color>> expected) const {
        for (const auto& [pixel, color] : expected) {
            EXPECT_EQ(OnScreen(pixel), color) << pixel.x << ", " << pixel.y;
        }
    }
    Color At(Vec3 point, Vec2 pixelsAside = Vec2(0)) const {
        return OnScreen(Vec2(camera.WorldToScreenPoint(point)) + pixelsAside);
    }

    Camera& camera = Scene().AddObject("Camera").Add<Camera>();
    OffscreenView view;

private:
    TexturePtr _picture;
};

TEST_F(RendererTest, OnlyTheHandAndRedOutlinesShowThroughAWall) {
    SceneObject& hidden = AddGlowingBox({0, 0, 9}, {2, 2, 0.01f}, colors::WHITE);
    SceneObject& outlinedApart = AddGlowingBox({4, 0, 9}, {2, 2, 0.01f}, colors::WHITE);
    outlinedApart.SetParent(&hidden);
    outlinedApart.Add<Outline>().SetEnabled(false);
    hidden.Add<Outline>(colors::RED);
    AddGlowingBox({-4, 2, 9}, Vec3(1), colors::GREEN).SetLayer(ON_HAND_LAYER);
    Look();

    EXPECT_EQ(At({-4, 2, 9}), colors::GREEN);
    EXPECT_EQ(At({0, 0, 9}), BLUE);
    EXPECT_EQ(At({1, 0, 9}, {-2, 0}), BLUE);
    EXPECT_EQ(At({1, 0, 9}, {1, 0}), colors::RED);
    EXPECT_EQ(At({5, 0, 9}, {1, 0}), BLUE);

    hidden.Get<Outline>().SetColor(colors::GREEN);
    Look();
    EXPECT_EQ(At({1, 0, 9}, {1, 0}), BLUE);
    hidden.SetPosition({0, 0, 5.9f});
    Look();
    EXPECT_EQ(At({1, 0, 5.9f}, {1, 0}), colors::GREEN);
}

TEST_F(RendererTest, AnOutlineGoesAllRoundAShapeOfManySidesAndNoFurther) {
    // Its rim seen from the camera is one line of many points, in more than one patch.
    constexpr int SIDES = 96;
    constexpr float RADIUS = 1.5f;
    constexpr Vec3 CENTRE{0.5f, 0.2f, 5};
    SceneObject& disc = Scene().AddObject("Disc", CENTRE);
    disc.Add<MeshRenderer>(support::PrismMesh(SIDES, RADIUS, 0.2f, colors::WHITE));
    disc.Add<Outline>(colors::GREEN);
    Look();

    const Vec2 middle(camera.WorldToScreenPoint(CENTRE - Vec3(0, 0, 0.1f)));
    // A pixel nearest to a point so close to the edge may take in some of the colour beyond.
    const auto isAbout = [](Color color, Color expected) {
        return std::abs(color.r - expected.r) + std::abs(color.g - expected.g) + std::abs(color.b - expected.b) < 0.3f;
    };
    for (int step = 0; step < 2 * SIDES; ++step) {
        // At a corner, and halfway along a side.
        const float angle = PI * float(step) / float(SIDES);
        const float reach = step % 2 ? RADIUS * std::cos(PI / SIDES) : RADIUS;
        const Vec3 rim = CENTRE + Vec3(reach * std::cos(angle), reach * std::sin(angle), -0.1f);
        const Vec2 onRim(camera.WorldToScreenPoint(rim));
        const Vec2 outward = glm::normalize(onRim - middle);
        EXPECT_TRUE(isAbout(OnScreen(onRim - 3.0f * outward), colors::WHITE)) << step;
        EXPECT_TRUE(isAbout(OnScreen(onRim + 1.2f * outward), colors::GREEN)) << step;
        EXPECT_TRUE(isAbout(OnScreen(onRim + 6.0f * outward), BLUE)) << step;
    }
}

TEST_F(RendererTest, FollowsMovesMaterialsAndTexturesFromFrameToFrame) {
    const MaterialPtr shared = MakeMaterial();
    SceneObject& screen = AddGlowingBox({-1, 0, 4}, {1, 1, 0.01f}, colors::BLACK);
    screen.Get<MeshRenderer>().SetMaterials({shared});
    AddGlowingBox({1, 0, 4}, Vec3(1), colors::BLACK).Get<MeshRenderer>().SetMaterials({shared});
    Look();

    const TexturePtr video = Texture::Blank({512, 512}, colors::RED, Texture::Sampling::Mipmapped);
    *screen.Get<MeshRenderer>().OwnMaterials()[0] = {.emissionMap = video, .emissionColor = colors::WHITE};
    Look();
    EXPECT_EQ(At({-1, 0, 4}), colors::RED);
    EXPECT_EQ(At({1, 0, 4}), colors::BLACK);

    video->Write({0, 250}, {256, 262}, std::vector(256 * 262, Pixel::From(colors::GREEN)));
    screen.SetPosition({-1, 1.2f, 4});
    Look();
    EXPECT_EQ(At({-1, 0, 4}), BLUE);
    EXPECT_EQ(At({-1.3f, 0.9f, 4}), colors::GREEN);
    EXPECT_EQ(At({-1.3f, 1.5f, 4}), colors::RED);
}

TEST_F(RendererTest, MovingMeshesShareOneDrawCall) {
    AddGlowingBox({0, 0, 4}, Vec3(0.1f), colors::RED);
    const RenderStats one = view.Draw(Scene());
    for (int index = 1; index <= 20; ++index) {
        AddGlowingBox({0.1f * float(index), 0, 4}, Vec3(0.1f), colors::GREEN);
    }
    // Were the camera still, the second frame would keep a picture of the wall.
    camera.Object().SetPosition({0, 0.01f, 0});
    const RenderStats many = view.Draw(Scene());
    EXPECT_EQ(many.drawCalls, one.drawCalls);
    EXPECT_GT(many.triangles, one.triangles);
}

TEST_F(RendererTest, AStillViewLooksTheSameDrawnFromItsKeptPicture) {
    SceneObject& mover = AddGlowingBox({0.5f, 0, 5.9f}, Vec3(1), colors::RED);
    mover.Add<Outline>(colors::GREEN);
    SceneObject& stander = AddGlowingBox({-1, -0.5f, 5.9f}, Vec3(1), colors::GREEN);
    // The camera holds still elsewhere long enough for a picture to be kept there, and the first frame back is
    // drawn afresh.
    const auto lookAfresh = [&] {
        const std::vector<Pixel> kept = Picture();
        camera.Object().SetPosition({0, 0.01f, 0});
        Look();
        Look();
        camera.Object().SetPosition({0, 0, 0});
        Look();
        return kept == Picture();
    };
    Look();
    Look();
    Look();
    EXPECT_TRUE(lookAfresh());
    Look();
    mover.SetPosition({0.3f, 0.2f, 5.8f});
    Look();
    EXPECT_TRUE(lookAfresh());
    for (int frame = 0; frame < 40; ++frame) {
        Look();
    }
    EXPECT_TRUE(lookAfresh());
    for (int frame = 0; frame < 40; ++frame) {
        Look();
    }
    stander.SetPosition({-1.2f, -0.4f, 5.9f});
    Look();
    EXPECT_TRUE(lookAfresh());
}

TEST_F(RendererTest, CanvasQuadsKeepTheirOrderShapeAndClip) {
    const TexturePtr green = Texture::Blank({4, 4}, colors::GREEN);
    Scene().GetSystem<CanvasSource>().fill = [&](CanvasDrawList& list) {
        list.screen = {
            {.min = {0, 0}, .max = {400, 400}, .topColor = colors::RED, .bottomColor = colors::RED, .cornerRadius = 40},
            {.min = {100, 100}, .max = {300, 300}, .texture = green.get(), .clipMax = {250, 999}},
            {.min = {140, 140}, .max = {220, 220}, .radialFill = 0.25f},
        };
    };
    Look();

    const std::pair<Vec2, Color> expected[] = {
        {{4, 4}, BLUE},
        {{50, 4}, colors::RED},
        {{120, 120}, colors::GREEN},
        {{270, 200}, colors::RED},
        {{200, 200}, colors::WHITE},
        {{200, 160}, colors::GREEN},
        {{160, 200}, colors::GREEN},
    };
    ExpectOnScreen(expected);
}

TEST_F(RendererTest, SmallQuadsCoverTheirOwnPixelsAndNoMore) {
    // Each is 24 by 12 pixels: the second is clipped at half its width, the third is turned a quarter, and the last
    // is a picture.
    const TexturePtr green = Texture::Blank({4, 4}, colors::GREEN);
    Scene().GetSystem<CanvasSource>().fill = [&](CanvasDrawList& list) {
        list.screen = {
            {.min = {20, 20}, .max = {44, 32}, .topColor = colors::RED, .bottomColor = colors::RED, .cornerRadius = 3},
            {.min = {100, 20},
             .max = {124, 32},
             .topColor = colors::GREEN,
             .bottomColor = colors::GREEN,
             .cornerRadius = 3,
             .clipMax = {112, 999}},
            {.min = {0, 0}, .max = {24, 12}, .transform = {{0, 1}, {-1, 0}, {200, 20}}, .cornerRadius = 3},
            {.min = {260, 20}, .max = {284, 32}, .texture = green.get()},
        };
    };
    Look();

    const std::pair<Vec2, Color> expected[] = {
        {{22, 22}, colors::RED},    {{42, 30}, colors::RED}, {{50, 25}, BLUE},           {{30, 40}, BLUE},
        {{106, 26}, colors::GREEN}, {{118, 26}, BLUE},       {{198, 22}, colors::WHITE}, {{190, 42}, colors::WHITE},
        {{194, 50}, BLUE},          {{180, 30}, BLUE},       {{261, 21}, colors::GREEN}, {{283, 31}, colors::GREEN},
        {{290, 25}, BLUE},          {{265, 36}, BLUE},
    };
    ExpectOnScreen(expected);
}

TEST_F(RendererTest, AFullScreenCanvasHidesTheWorldFromTheFrameItComesIn) {
    bool covering = false;
    Scene().GetSystem<CanvasSource>().fill = [&](CanvasDrawList& list) {
        if (covering) {
            list.screen = {{.max = Screen::Size(), .topColor = colors::RED, .bottomColor = colors::RED}};
        }
    };
    for (const bool covered : {false, true, true, false}) {
        covering = covered;
        Look();
        EXPECT_EQ(OnScreen(Screen::Size() / 2.0f), covered ? colors::RED : BLUE) << covered;
    }
}

TEST_F(RendererTest, TheFirstFramesOfASceneShowNothingKeptOfTheLast) {
    Look();
    Look();
    // Each scene is as still as the last and seen from the same place, so the picture kept of that would pass for it.
    for (const auto& [wall, rehearsing] : {std::pair{colors::RED, false}, {colors::GREEN, true}}) {
        Load([wall](engine::Scene& scene) {
            scene.AddObject("Camera").Add<Camera>();
            scene.AddObject("Wall", {0, 0, 6})
                .Add<MeshRenderer>(support::BoxMesh({30, 30, 0.1f}, wall, 1))
                .MakeStatic();
        });
        // As the game loads: the scene is prepared on another core, while the renderer rehearses or not.
        Pending prepared = Meanwhile([&] { view.Prepare(Scene()); });
        if (rehearsing) {
            view.Rehearse();
        }
        prepared.Wait();
        for (const int frame : {1, 2}) {
            Look();
            EXPECT_EQ(OnScreen(Screen::Size() / 2.0f), wall) << rehearsing << ", frame " << frame;
        }
    }
}

TEST_F(RendererTest, AFrameWhoseCanvasesFailLeavesTheNextOneWhole) {
    enum class Canvases { None, Covering, Failing };
    Canvases canvases = Canvases::None;
    Scene().GetSystem<CanvasSource>().fill = [&](CanvasDrawList& list) {
        if (canvases == Canvases::Failing) {
            throw std::runtime_error("no canvases");
        }
        if (canvases == Canvases::Covering) {
            list.screen = {{.max = Screen::Size(), .topColor = colors::RED, .bottomColor = colors::RED}};
        }
    };
    // The canvases are laid out while the world is drawn, or before it when the last frame's hid it. The camera moves
    // before each frame that fails, so that the scenery is composed for it.
    float height = 0;
    for (const Canvases before : {Canvases::None, Canvases::Covering}) {
        canvases = before;
        view.Draw(Scene());
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        canvases = Canvases::Failing;
        camera.Object().SetPosition({0, height += 0.01f, 0});
        EXPECT_THROW(view.Draw(Scene()), std::runtime_error);
        // The next frame is drawn into what this one was to be.
        GLint boundAfter = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundAfter);
        EXPECT_EQ(boundAfter, bound);
        canvases = Canvases::None;
        Look();
        EXPECT_EQ(OnScreen(Screen::Size() / 2.0f), BLUE);
    }
}

} // namespace
} // namespace engine
