/*
 * Builds the eight people of the cast and the text keys that belong to them. Each person has a
 * function with a `wearing` lambda that assembles a whole `Figure` from skin, features, hair and
 * clothes, and takes as parameters just the colours that differ between outfits. The function
 * calls it three times and returns the bodies with an id, an evade chance and the idle and walk
 * clips. `Cast` runs these functions once, on its first call, and keeps the results for the rest
 * of the program.
 */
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
    // The hoodie is the one thing that changes between outfits. Whatever should identify Max in
    // all three, such as hair, freckles and headphones, is fixed inside the lambda.
    const auto wearing = [](Color hoodie) {
        Figure max(physiques::ORDINARY, SKIN_FAIR);
        // The ears are left out on a figure that wears headphones; Luna does the same. The brows
        // take a darker shade of the hair colour, so they follow it if it is changed.
        AddFeatures(max, {.iris = GREEN, .brows = HAIR_GINGER.Shaded(0.75f), .mouth = Mouth::Grin, .ears = false});
        AddFreckles(max);
        AddSpikyHair(max, HAIR_GINGER);
        AddHeadphones(max, CHARCOAL, NEON_GREEN);
        AddHoodie(max, hoodie, WHITE);
        AddTrousers(max, DENIM, SKY);
        AddShoes(max, RED, WHITE);
        return max.Build();
    };
    // `Character` is filled by position: id, evade chance, outfits, idle, walk. The evade chances
    // in this cast run from 0.08 for Greta to 0.25 for Dex.
    return {"Max",
            0.16f,
            {wearing(TEAL), wearing(PURPLE), wearing(YELLOW)},
            IdleClip(Habit::NodsToMusic),
            WalkClip({.shoulderRoll = 3, .stoop = 6})};
}

/// The captain of a team.
Character Amara() {
    // Jacket and trousers change together, so each call below names a matched pair, such as yellow
    // with purple.
    const auto wearing = [](Color jacket, Color trousers) {
        Figure amara(physiques::CURVY, SKIN_DEEP);
        AddFeatures(amara, {.iris = BROWN, .brows = BLACK, .mouth = Mouth::Grin, .lashes = true});
        AddPuffs(amara, HAIR_BLACK);
        AddEarrings(amara, BRASS);
        AddJacket(amara, jacket, jacket, PLUM, WHITE);
        AddTrousers(amara, trousers, PLUM);
        AddShoes(amara, WHITE, PINK);
        return amara.Build();
    };
    // Designated initialisers must keep the order in which the fields are declared, here cycle,
    // then hip sway, then stoop. A field that is left out keeps its default.
    return {"Amara",
            0.1f,
            {wearing(YELLOW, PURPLE), wearing(SKY, DENIM), wearing(ORANGE, TEAL)},
            IdleClip(Habit::HandOnHip),
            WalkClip({.cycle = 0.78f, .hipSway = 6, .stoop = 0})};
}

/// A programmer whose own computer is busy.
Character Kenji() {
    // Both colours belong to the jumper. The orange backpack and the slate trousers stay the same
    // in all three outfits.
    const auto wearing = [](Color jumper, Color stripes) {
        Figure kenji(physiques::SLIM, SKIN_LIGHT);
        AddFeatures(kenji, {.iris = BROWN, .brows = HAIR_BLACK, .nose = 0.9f});
        AddSweptHair(kenji, HAIR_BLACK);
        AddSquareGlasses(kenji, BLACK);
        AddStripedJumper(kenji, jumper, stripes);
        AddBackpack(kenji, ORANGE);
        AddTrousers(kenji, SLATE, GREY);
        AddShoes(kenji, WOOD, CREAM);
        return kenji.Build();
    };
    return {"Kenji",
            0.09f,
            {wearing(CREAM, BLUE), wearing(GREEN, CREAM), wearing(RED, WHITE)},
            IdleClip(Habit::LooksAround),
            WalkClip({.cycle = 0.76f, .armSwing = 15, .hipSway = 2, .stoop = 7})};
}

/// A streamer.
Character Luna() {
    // Luna's hair is part of the outfit, unlike that of the others, so her brows have a fixed plum
    // instead of following the hair.
    const auto wearing = [](Color hair, Color shirt) {
        Figure luna(physiques::CURVY, SKIN_FAIR);
        AddFeatures(luna,
                    {.iris = BLUE, .brows = PLUM, .nose = 0.8f, .browWeight = 0.7f, .lashes = true, .ears = false});
        AddBlush(luna);
        AddBob(luna, hair, NEON_VIOLET);
        AddHeadphones(luna, WHITE, NEON_CYAN);
        AddCatEars(luna, WHITE, NEON_MAGENTA);
        AddTShirt(luna, shirt, NEON_VIOLET);
        Model heart;
        // Only the right half of the heart is listed, from the bottom tip round to the side. The
        // first two points lie on x = 0, so the mirrored half joins it without a gap.
        heart.Polygon({{0, -0.05f}, {0, 0.022f}, {0.022f, 0.045f}, {0.05f, 0.035f}, {0.055f, 0.005f}}, PINK)
            .MirrorX()
            .Glow(0.4f);
        // The print is a model of its own, added after the shirt that it goes on.
        AddPrint(luna, heart);
        AddShorts(luna, SKY, PLUM, WHITE);
        AddShoes(luna, PINK, WHITE);
        return luna.Build();
    };
    return {"Luna",
            0.2f,
            {wearing(PINK, CHARCOAL), wearing(SKY, WHITE), wearing(HAIR_SILVER, TEAL)},
            IdleClip(Habit::NodsToMusic),
            WalkClip({.cycle = 0.74f, .armSwing = 32, .hipSway = 5, .stoop = -1})};
}

/// A lorry driver who unwinds by driving lorries.
Character Bruno() {
    // The shirt colour is passed to the jacket twice, as its second and fourth colour, so both
    // places change together while the vest has a colour of its own.
    const auto wearing = [](Color beanie, Color vest, Color shirt) {
        Figure bruno(physiques::STOUT, SKIN_LIGHT);
        // The mouth is lifted by the beard's own thickness constant, so a change to the beard
        // carries over to the mouth.
        AddFeatures(bruno, {.iris = TEAL,
                            .brows = HAIR_BROWN,
                            .mouth = Mouth::Grin,
                            .nose = 1.35f,
                            .browWeight = 1.5f,
                            .mouthLift = BEARD_THICKNESS});
        AddBeard(bruno, HAIR_BROWN);
        // There is no separate call for hair: the beanie receives the hair colour, the same brown
        // as the brows and the beard.
        AddBeanie(bruno, beanie, HAIR_BROWN);
        AddJacket(bruno, vest, shirt, CHARCOAL, shirt);
        AddTrousers(bruno, DENIM, DENIM.Shaded(1.3f));
        AddShoes(bruno, WOOD_LIGHT, BROWN);
        return bruno.Build();
    };
    return {"Bruno",
            0.12f,
            {wearing(ORANGE, GREEN.Shaded(0.75f), RED), wearing(TEAL, WOOD, CREAM), wearing(RED, DENIM, YELLOW)},
            IdleClip(Habit::HandsOnHips),
            WalkClip({.cycle = 0.84f, .armSwing = 18, .hipSway = 1, .shoulderRoll = 4, .stoop = -2})};
}

/// A speedrunner, also when the bill is due.
Character Dex() {
    // The cap and the jersey vary. The number on the jersey is always white, so it needs a jersey
    // colour that it stands out from.
    const auto wearing = [](Color cap, Color jersey) {
        Figure dex(physiques::SLIM, SKIN_BROWN);
        AddFeatures(dex,
                    {.iris = BROWN, .brows = HAIR_BLACK, .mouth = Mouth::Smirk, .nose = 1.1f, .browWeight = 1.25f});
        AddCap(dex, cap, YELLOW, HAIR_BLACK);
        AddTShirt(dex, jersey, WHITE);
        Model number;
        number.Text("99", 0.11f, WHITE, 0.2f);
        AddPrint(dex, number);
        // Takes the skin from the figure rather than naming `SKIN_BROWN` again, so that a new skin
        // tone needs changing in one place.
        AddShorts(dex, CHARCOAL, dex.skin, WHITE);
        AddShoes(dex, YELLOW, WHITE);
        return dex.Build();
    };
    return {"Dex",
            0.25f,
            {wearing(BLUE, RED), wearing(RED, GREEN), wearing(CHARCOAL, ORANGE)},
            IdleClip(Habit::TapsFoot),
            WalkClip({.cycle = 0.84f, .armSwing = 30, .shoulderRoll = 4.5f})};
}

/// A grandmother, and the terror of the leaderboards.
Character Greta() {
    // Only the cardigan varies. The silver bun, red glasses and beige trousers are the same in
    // each outfit.
    const auto wearing = [](Color cardigan) {
        Figure greta(physiques::ORDINARY, SKIN_FAIR);
        AddFeatures(greta, {.iris = SKY, .brows = GREY, .nose = 1.1f, .browWeight = 0.8f, .lashes = true});
        AddBlush(greta);
        AddBun(greta, HAIR_SILVER);
        AddRoundGlasses(greta, RED);
        AddCardigan(greta, cardigan, WHITE);
        AddTrousers(greta, BEIGE, BEIGE.Shaded(0.85f));
        AddShoes(greta, PLUM, CREAM);
        return greta.Build();
    };
    return {"Greta",
            0.08f,
            {wearing(PINK), wearing(TEAL), wearing(NEON_VIOLET)},
            IdleClip(Habit::HandsBehindBack),
            WalkClip({.cycle = 0.66f, .armSwing = 16, .elbowBend = 62, .stoop = 11})};
}

/// An athlete on her rest day.
Character Sofia() {
    // The jacket colour returns as the second colour of the trousers, which keeps the two matched:
    // lime with lime, red with red.
    const auto wearing = [](Color jacket, Color trim) {
        Figure sofia(physiques::CURVY, SKIN_TAN);
        AddFeatures(sofia, {.iris = GREEN, .brows = HAIR_BROWN, .nose = 0.9f, .lashes = true});
        AddPonytail(sofia, HAIR_BLOND, RED);
        AddJacket(sofia, jacket, WHITE, trim, CHARCOAL);
        AddTrousers(sofia, CHARCOAL, jacket);
        AddShoes(sofia, SKY, WHITE);
        return sofia.Build();
    };
    return {"Sofia",
            0.18f,
            {wearing(LIME, GREEN), wearing(RED, PLUM), wearing(BLUE, SKY)},
            IdleClip(Habit::HandsOnHips),
            WalkClip({.armSwing = 30, .elbowBend = 48, .hipSway = 4})};
}

} // namespace

// The id is built into the key, so renaming a character's id also means renaming their entries in
// the texts.
std::string Character::NameKey() const {
    return "Text_" + id + "Name_Key";
}

// The number of lines is fixed at three, so each character needs texts for Line1, Line2 and Line3.
std::vector<std::string> Character::LineKeys() const {
    return {"Text_" + id + "Line1_Key", "Text_" + id + "Line2_Key", "Text_" + id + "Line3_Key"};
}

// The order of the list is the order written here. The vector is const and never rebuilt, so
// references to its characters stay valid.
const std::vector<Character>& Cast() {
    static const std::vector<Character> cast{Max(), Amara(), Kenji(), Luna(), Bruno(), Dex(), Greta(), Sofia()};
    return cast;
}

} // namespace content
