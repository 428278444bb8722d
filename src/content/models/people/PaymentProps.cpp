/*
 * The card and the fan of notes are each built on the first call and shared by later ones. Details
 * are drawn on the -z face and repeated by a half turn for the other.
 */
#include "content/models/people/PaymentProps.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

namespace content {
namespace {

/// Keeps them readable in the shade of the body.
constexpr float SHEEN = 0.35f;

MeshPtr BuildCard() {
    Model card;
    // Pitching stands the flat box upright. Its faces then lie 1.5 mm from the middle, so details
    // at -0.002 stand clear of them.
    card.RoundedBox({0.15f, 0.003f, 0.095f}, 0.01f, palette::BLUE).Pitch(90).FadeUp(palette::SKY).Glow(SHEEN);
    card.Quad({0.028f, 0.022f}, palette::YELLOW).At(-0.045f, 0.014f, -0.002f).Glow(SHEEN).Around(2);
    card.Quad({0.022f, 0.007f}, palette::WHITE).At(-0.046f, -0.014f, -0.002f).Repeat(4, {0.03f, 0, 0}).Around(2);
    card.Disc(0.012f, palette::WHITE, 8).At(0.05f, 0.025f, -0.002f).Glow(SHEEN).Around(2);
    return card.Build();
}

MeshPtr BuildBanknotes() {
    Model note;
    note.Quad({0.19f, 0.088f}, palette::GREEN);
    note.Quad({0.17f, 0.068f}, engine::Lerp(palette::GREEN, palette::CREAM, 0.6f)).At(0, 0, -0.0005f);
    note.Disc(0.028f, palette::GREEN, 8).At(0, 0, -0.001f);
    note.Text("$", 0.036f, palette::CREAM).At(0, 0, -0.0015f);
    Model fan;
    fan.Add(note).Around(2).Roll(-6).Glow(SHEEN);
    // Each note's layers reach 1.5 mm to either side, so 4 mm keeps the two apart.
    fan.Add(note).Around(2).Roll(14).At(0, 0.012f, 0.004f).Glow(SHEEN);
    return fan.Build();
}

} // namespace

MeshPtr BankCardMesh() {
    static const MeshPtr mesh = BuildCard();
    return mesh;
}

MeshPtr HeldBanknotesMesh() {
    static const MeshPtr mesh = BuildBanknotes();
    return mesh;
}

} // namespace content
