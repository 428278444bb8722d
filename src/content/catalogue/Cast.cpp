#include "content/catalogue/Cast.h"

#include "content/models/Palette.h"
#include "content/models/people/Accessories.h"
#include "content/models/people/Clothes.h"
#include "content/models/people/Face.h"
#include "content/models/people/Gaits.h"
#include "content/models/people/Gestures.h"
#include "content/models/people/Hair.h"

namespace content {
namespace {

using namespace palette;

/// A student who is always one match away from the next rank.
Character Max() {
    Figure max(physiques::ORDINARY, SKIN_FAIR);
    AddFeatures(max, {.iris = GREEN, .brows = HAIR_GINGER.Shaded(0.75f), .mouth = Mouth::Grin, .ears = false});
    AddFreckles(max);
    AddSpikyHair(max, HAIR_GINGER);
    AddHeadphones(max, CHARCOAL, NEON_GREEN);
    AddHoodie(max, TEAL, WHITE);
    AddTrousers(max, DENIM, SKY);
    AddShoes(max, RED, WHITE);
    return {"Max", 0.16f, max.Build(), IdleClip(Habit::NodsToMusic), WalkClip({.shoulderRoll = 3, .stoop = 6})};
}

/// The captain of a team.
Character Amara() {
    Figure amara(physiques::CURVY, SKIN_DEEP);
    AddFeatures(amara, {.iris = BROWN, .brows = BLACK, .mouth = Mouth::Grin, .lashes = true});
    AddPuffs(amara, HAIR_BLACK);
    AddEarrings(amara, BRASS);
    AddJacket(amara, YELLOW, YELLOW, PLUM, WHITE);
    AddTrousers(amara, PURPLE, PLUM);
    AddShoes(amara, WHITE, PINK);
    return {"Amara", 0.1f, amara.Build(), IdleClip(Habit::HandOnHip),
            WalkClip({.cycle = 0.78f, .hipSway = 6, .stoop = 0})};
}

/// A programmer whose own computer is busy.
Character Kenji() {
    Figure kenji(physiques::SLIM, SKIN_LIGHT);
    AddFeatures(kenji, {.iris = BROWN, .brows = HAIR_BLACK, .nose = 0.9f});
    AddSweptHair(kenji, HAIR_BLACK);
    AddSquareGlasses(kenji, BLACK);
    AddStripedJumper(kenji, CREAM, BLUE);
    AddBackpack(kenji, ORANGE);
    AddTrousers(kenji, SLATE, GREY);
    AddShoes(kenji, WOOD, CREAM);
    return {"Kenji", 0.09f, kenji.Build(), IdleClip(Habit::LooksAround),
            WalkClip({.cycle = 0.76f, .armSwing = 15, .hipSway = 2, .stoop = 7})};
}

/// A streamer.
Character Luna() {
    Figure luna(physiques::CURVY, SKIN_FAIR);
    AddFeatures(luna, {.iris = BLUE, .brows = PLUM, .nose = 0.8f, .browWeight = 0.7f, .lashes = true, .ears = false});
    AddBlush(luna);
    AddBob(luna, PINK, NEON_VIOLET);
    AddHeadphones(luna, WHITE, NEON_CYAN);
    AddCatEars(luna, WHITE, NEON_MAGENTA);
    AddTShirt(luna, CHARCOAL, NEON_VIOLET);
    Model heart;
    heart.Polygon({{0, -0.05f}, {0, 0.022f}, {0.022f, 0.045f}, {0.05f, 0.035f}, {0.055f, 0.005f}}, PINK)
        .MirrorX()
        .Glow(0.4f);
    AddPrint(luna, heart);
    AddShorts(luna, SKY, PLUM, WHITE);
    AddShoes(luna, PINK, WHITE);
    return {"Luna", 0.2f, luna.Build(), IdleClip(Habit::NodsToMusic),
            WalkClip({.cycle = 0.74f, .armSwing = 32, .hipSway = 5, .stoop = -1})};
}

/// A lorry driver who unwinds by driving lorries.
Character Bruno() {
    Figure bruno(physiques::STOUT, SKIN_LIGHT);
    AddFeatures(bruno, {.iris = TEAL,
                        .brows = HAIR_BROWN,
                        .mouth = Mouth::Grin,
                        .nose = 1.35f,
                        .browWeight = 1.5f,
                        .mouthLift = BEARD_THICKNESS});
    AddBeard(bruno, HAIR_BROWN);
    AddBeanie(bruno, ORANGE, HAIR_BROWN);
    AddJacket(bruno, GREEN.Shaded(0.75f), RED, CHARCOAL, RED);
    AddTrousers(bruno, DENIM, DENIM.Shaded(1.3f));
    AddShoes(bruno, WOOD_LIGHT, BROWN);
    return {"Bruno", 0.12f, bruno.Build(), IdleClip(Habit::HandsOnHips),
            WalkClip({.cycle = 0.84f, .armSwing = 18, .hipSway = 1, .shoulderRoll = 4, .stoop = -2})};
}

/// A speedrunner, also when the bill is due.
Character Dex() {
    Figure dex(physiques::SLIM, SKIN_BROWN);
    AddFeatures(dex, {.iris = BROWN, .brows = HAIR_BLACK, .mouth = Mouth::Smirk, .nose = 1.1f, .browWeight = 1.25f});
    AddCap(dex, BLUE, YELLOW, HAIR_BLACK);
    AddTShirt(dex, RED, WHITE);
    Model number;
    number.Text("99", 0.11f, WHITE, 0.2f);
    AddPrint(dex, number);
    AddShorts(dex, CHARCOAL, dex.skin, WHITE);
    AddShoes(dex, YELLOW, WHITE);
    return {"Dex", 0.25f, dex.Build(), IdleClip(Habit::TapsFoot),
            WalkClip({.cycle = 0.84f, .armSwing = 30, .shoulderRoll = 4.5f})};
}

/// A grandmother, and the terror of the leaderboards.
Character Greta() {
    Figure greta(physiques::ORDINARY, SKIN_FAIR);
    AddFeatures(greta, {.iris = SKY, .brows = GREY, .nose = 1.1f, .browWeight = 0.8f, .lashes = true});
    AddBlush(greta);
    AddBun(greta, HAIR_SILVER);
    AddRoundGlasses(greta, RED);
    AddCardigan(greta, PINK, WHITE);
    AddTrousers(greta, BEIGE, BEIGE.Shaded(0.85f));
    AddShoes(greta, PLUM, CREAM);
    return {"Greta", 0.08f, greta.Build(), IdleClip(Habit::HandsBehindBack),
            WalkClip({.cycle = 0.66f, .armSwing = 16, .elbowBend = 62, .stoop = 11})};
}

/// An athlete on her rest day.
Character Sofia() {
    Figure sofia(physiques::CURVY, SKIN_TAN);
    AddFeatures(sofia, {.iris = GREEN, .brows = HAIR_BROWN, .nose = 0.9f, .lashes = true});
    AddPonytail(sofia, HAIR_BLOND, RED);
    AddJacket(sofia, LIME, WHITE, GREEN, CHARCOAL);
    AddTrousers(sofia, CHARCOAL, LIME);
    AddShoes(sofia, SKY, WHITE);
    return {"Sofia", 0.18f, sofia.Build(), IdleClip(Habit::HandsOnHips),
            WalkClip({.armSwing = 30, .elbowBend = 48, .hipSway = 4})};
}

} // namespace

std::string Character::NameKey() const {
    return "Text_" + id + "Name_Key";
}

std::vector<std::string> Character::LineKeys() const {
    return {"Text_" + id + "Line1_Key", "Text_" + id + "Line2_Key", "Text_" + id + "Line3_Key"};
}

const std::vector<Character>& Cast() {
    static const std::vector<Character> cast{Max(), Amara(), Kenji(), Luna(), Bruno(), Dex(), Greta(), Sofia()};
    return cast;
}

} // namespace content
