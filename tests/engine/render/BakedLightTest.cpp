/*
 * Bakes the light of a tiny room and checks both the result and the file that keeps it. Bake loads
 * or bakes through one file in the test's folder, so a later call in the same test may be served
 * by what an earlier one wrote. The tests read single texels of the floor and the light probes
 * above it, and compare red with green to tell the lamp's light from the grey ambient.
 */
#include "engine/render/bake/BakedLight.h"

#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "tests/engine/render/Shapes.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// A floor with a wall across it at x = 0, and a red lamp to the wall's left.
class BakedLightTest : public support::EngineTest {
protected:
    BakedLightTest() {
        Atmosphere& atmosphere = Scene().GetSystem<Atmosphere>();
        atmosphere.sunLight = atmosphere.skyLight = colors::BLACK;
        atmosphere.ambient = colors::GREY;
        atmosphere.detailMin = {-2, 0, -1};
        atmosphere.detailMax = {2, 2, 1};
        Scene().AddObject("Floor", {0, -0.1f, 0}).Add<MeshRenderer>(support::BoxMesh({4, 0.2f, 2})).MakeStatic();
        Scene().AddObject("Wall", {0, 1, 0}).Add<MeshRenderer>(support::BoxMesh({0.2f, 2, 2})).MakeStatic();
        lamp.Add<Light>(LightSettings{.color = colors::RED});
    }

    BakedLight Bake() { return BakedLight::LoadOrBake(Scenery(Scene()), file); }

    /// The lightmap's texel on the floor at that x.
    static Pixel OnFloor(const BakedLight& light, float x) {
        // The third triangle is half of the floor's top.
        const auto [left, right, nearRight] = light.triangles[2].lightmapUv;
        // From x = -2 to 2 the point runs from the left corner to the right one, so x = 1.5 is
        // 0.875 of the way, and half an edge further it is midway across the floor. The corners
        // are stored as 16-bit fractions.
        const Vec2 uv =
            (glm::mix(Vec2(left), Vec2(right), (x + 2) / 4) + (Vec2(nearRight) - Vec2(right)) / 2.0f) / 65535.0f;
        const glm::ivec2 texel(uv * Vec2(light.lightmapSize));
        return light.lightmap[texel.y * light.lightmapSize.x + texel.x];
    }

    SceneObject& lamp = Scene().AddObject("Lamp", {-1, 1.5f, 0});
    std::filesystem::path file = folder.Path() / "room.light";
};

TEST_F(BakedLightTest, AWallStopsTheLampAndShadesItsOwnFoot) {
    const BakedLight light = Bake();
    EXPECT_GT(OnFloor(light, -1).r, 2 * OnFloor(light, -1).g);
    for (const float x : {0.15f, 1.5f}) {
        EXPECT_NEAR(OnFloor(light, x).r, OnFloor(light, x).g, 3) << "light leaks at " << x;
    }
    // The point is 5 cm from the wall's face, which hides much of the ambient light from it.
    EXPECT_LT(OnFloor(light, 0.15f).g, OnFloor(light, 1.5f).g * 0.8f);

    const LightCube lit = light.probes.At({-1, 0.5f, 0});
    EXPECT_GT(lit.Facing(UP).r, 2 * light.probes.At({1, 0.5f, 0}).Facing(UP).r);
    EXPECT_GT(lit.Facing(-UP).r, lit.Facing(-UP).g + 0.2f) << "no light comes back from the floor";
}

TEST_F(BakedLightTest, TheFileServesOnlyWhileItIsWholeAndOfThisScenery) {
    const std::vector<Pixel> baked = Bake().lightmap;
    const std::string bytes = ReadFile(file);

    // The zeros mark the file without changing its length. They can turn up in the last probe only
    // if the file was read, as a new bake would write over them.
    WriteFile(file, bytes.substr(0, bytes.size() - 4) + std::string(4, '\0'));
    const BakedLight read = Bake();
    EXPECT_EQ(read.probes.coarse.cubes.back().sides.back().z, 0) << "it was baked again";
    EXPECT_TRUE(read.lightmap == baked);

    // Half a file has to be baked anew, with exactly the same lightmap.
    WriteFile(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_TRUE(Bake().lightmap == baked);

    // The file now describes other scenery, so the red must move to the other side with the lamp.
    lamp.SetPosition({1, 1.5f, 0});
    const Pixel right = OnFloor(Bake(), 1);
    EXPECT_GT(right.r, 2 * right.g);
}

} // namespace
} // namespace engine
