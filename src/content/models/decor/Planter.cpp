#include "content/models/decor/Planter.h"

#include "content/models/Palette.h"
#include "content/models/decor/Fittings.h"
#include "content/models/decor/Plants.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace palette;

Model PlanterModel(Vec3 size) {
    const float rim = size.y - 0.05f;
    Model planter;
    planter.Add(SlatPanelModel({size.x - 0.1f, rim})).At(0, 0, -size.z / 2 + 0.06f).MirrorZ();
    planter.Box({0.05f, rim, size.z - 0.02f}, WOOD).On(size.x / 2 - 0.035f, 0, 0).MirrorX();
    planter.BevelBox({size.x, 0.05f, size.z}, 0.012f, WOOD_LIGHT).On(0, rim, 0);
    planter.Quad({size.x - 0.14f, size.z - 0.14f}, BROWN.Shaded(0.6f)).Pitch(90).At(0, size.y + 0.004f, 0);

    // In a row along the longer side, a third of a metre apart.
    constexpr float SPACING = 0.34f;
    constexpr float END_MARGIN = 0.2f;
    const bool alongX = size.x >= size.z;
    const float row = (alongX ? size.x : size.z) - 2 * END_MARGIN;
    const int plants = std::max(int(std::lround(row / SPACING)) + 1, 2);
    for (int plant = 0; plant < plants; ++plant) {
        const float along = row * (float(plant) / float(plants - 1) - 0.5f);
        // The tall ones stand at the ends and in the middle of a long row.
        const bool isTall = plants > 2 && plant % 6 == 0;
        planter.Add(isTall ? BladesModel(0.62f, plant) : FoliageModel(0.27f, 8, plant))
            .At(alongX ? along : 0, size.y, alongX ? 0 : along);
    }
    return planter;
}

} // namespace content
