/*
 * Gives a table what its cleaning needs: dirt, a sponge, a clip that wipes one with the other, and
 * a sign that turns to the camera. The clip finds the sponge and the dirt by their names below the
 * table, so the names in both places have to match. The table keeps the dirt and the sign, along
 * with an icon and a sound.
 */
#include "content/templates/TableCleaning.h"

#include "content/catalogue/Sounds.h"
#include "content/models/Palette.h"
#include "content/models/props/Litter.h"
#include "content/models/props/Tools.h"
#include "content/screens/SignScale.h"
#include "content/screens/Widget.h"
#include "content/templates/Highlight.h"
#include "content/world/Layout.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "game/club/Table.h"
#include "game/core/LookAtCamera.h"

#include <cmath>

namespace content {

using namespace engine;

namespace {

constexpr const char* CLEANING_SYMBOL = "cleaning_services";
constexpr float DESK_TOP = layout::DESK_SIZE.y + 0.002f;

/// Wiping shrinks the dirt to nothing; this brings it back whole for the next customer.
class Dirt : public Component {
    void OnEnable() override { Object().SetLocalScale(Vec3(1)); }
};

/// The sponge scrubs across the desk and back, and the dirt draws together under it.
ClipPtr WipeClip() {
    constexpr float LENGTH = 1.3f;
    constexpr int STROKES = 9;
    std::vector<AnimationClip::Key> path;
    std::vector<AnimationClip::Key> turns;
    for (int i = 0; i <= STROKES; ++i) {
        const float share = static_cast<float>(i) / STROKES;
        const float side = i % 2 == 0 ? 1 : -1;
        // The sweep narrows toward the middle: x starts at -0.62, reaches about 0.47 at the fifth
        // of the ten keys and ends at 0. Meanwhile z jumps between -0.10 and -0.28 from key to
        // key, which makes the scrubbing.
        const float x = -0.62f * (1 - share * share) * std::cos(share * 2 * PI);
        path.push_back({share * LENGTH, {x, DESK_TOP + 0.03f, -0.19f + 0.09f * side}});
        turns.push_back({share * LENGTH, {0, 22 * side, 0}});
    }
    // The dirt is gone at 1.05 seconds, before the sponge starts to shrink at 1.15, so the sponge
    // does not vanish with dirt still showing.
    return AnimationClip("Wipe", LENGTH)
        .Move("Sponge", path)
        .Turn("Sponge", turns)
        .Scale("Sponge", {{0, Vec3(0)}, {0.12f, Vec3(1)}, {LENGTH - 0.15f, Vec3(1)}, {LENGTH, Vec3(0)}})
        .Scale("Dirt", {{0.15f, Vec3(1)}, {LENGTH - 0.25f, Vec3(0)}})
        .Share();
}

SceneObject& AddSign(SceneObject& table) {
    SceneObject& sign = table.AddChild("Cleaning sign", {0, 1.17f, -0.3f});
    sign.Add<game::LookAtCamera>();
    sign.Add<SignScale>(SIGN_NEAREST, SIGN_FARTHEST);
    const Widget canvas = Widget::InWorld(sign.AddChild("Canvas", Vec3(0), {0, 180, 0}), {280, 280}, 0.001f);
    canvas.Box("Badge", palette::YELLOW, 140).Border(palette::WHITE, 12).Icon(CLEANING_SYMBOL, palette::NIGHT).Fill(55);
    return sign;
}

} // namespace

void AddTableCleaning(game::Table& table) {
    // One clip, made for the first table and shared by the others.
    static const ClipPtr WIPE = WipeClip();
    SceneObject& root = table.Object();

    SceneObject& dirt = root.AddChild("Dirt", UP * DESK_TOP);
    dirt.Add<MeshRenderer>(DeskMessModel());
    dirt.Add<Dirt>();
    AddHighlight(dirt); // never lit: it keeps the crumbs out of the table's outline
    dirt.SetActive(false);

    SceneObject& sponge = root.AddChild("Sponge", UP * DESK_TOP);
    sponge.Add<MeshRenderer>(SpongeModel());
    // At no size the sponge is out of sight. The clip grows it and ends at zero again, so it need
    // not be switched on or off.
    sponge.SetLocalScale(Vec3(0));
    root.Add<ClipPlayer>(std::vector{WIPE});

    table._garbage = dirt;
    table._cleaningCanvas = AddSign(root);
    table._cleaningIcon = Sprite::Symbol(CLEANING_SYMBOL);
    table._cleaningSound = sounds::TABLE_CLEAN;
}

} // namespace content
