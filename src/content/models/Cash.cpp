/*
 * Models the banknote, the coin and the dish for change. Each is put together from thin layers
 * along z, the nearer ones at smaller z, and goes through `Lit` for its glow. Note and coin are
 * built once and shared, while each call for the dish builds a new mesh.
 */
#include "content/models/Cash.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

namespace content::cash {

using namespace palette;

namespace {

/// They are shown in front of the eyes, and must read wherever the player stands.
constexpr float GLOW = 0.6f;
/// Metres between one layer of print and the next.
constexpr float INK = 0.0003f;

MeshPtr Lit(const Model& model) {
    Model lit;
    lit.Add(model).Glow(GLOW);
    return lit.Build();
}

} // namespace

MeshPtr Banknote() {
    static const MeshPtr mesh = [] {
        Model note;
        // Half the thickness behind the origin, so the front face lies at z = 0 and the print
        // stacks up from there in steps of `INK`.
        note.Box({0.156f, 0.07f, 0.001f}, CREAM).At(0, 0, 0.0005f);
        note.Quad({0.146f, 0.06f}, GREEN).At(0, 0, -INK);
        note.Disc(0.023f, CREAM, 16).At(0, 0, -2 * INK);
        note.Ring(0.006f, 0.01f, CREAM).At(0.053f, 0, -2 * INK).MirrorX();
        note.Text("$", 0.026f, GREEN.Shaded(0.7f)).At(0, 0, -3 * INK);
        return Lit(note);
    }();
    return mesh;
}

MeshPtr Coin() {
    static const MeshPtr mesh = [] {
        Model coin;
        coin.Cylinder(0.021f, 0.004f, BRASS.Shaded(0.75f), 16).Pitch(90).At(0, 0, 0.002f);
        coin.Disc(0.018f, YELLOW, 16).At(0, 0, -INK);
        coin.Text("C", 0.018f, BRASS.Shaded(0.7f)).At(0, 0, -2 * INK);
        return Lit(coin);
    }();
    return mesh;
}

MeshPtr ChangeDish() {
    Model dish;
    dish.Cylinder(0.112f, 0.01f, INDIGO_DARK, 28).Pitch(90).At(0, 0, 0.012f);
    // The floor is 0.01 thick about z = 0.012, so its front is at 0.007. The ring sits one layer
    // before that.
    dish.Ring(0.07f, 0.073f, INDIGO, 28).At(0, 0, 0.007f - INK);
    dish.Torus(0.112f, 0.009f, INDIGO_LIGHT, 28, 6).Smooth().Pitch(90).At(0, 0, 0.006f);
    return Lit(dish);
}

} // namespace content::cash
