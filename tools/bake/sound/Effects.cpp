/*
 * Builds the game's short sound effects by layering synthesised knocks, rustles, glides and notes.
 * Mix and Jingle place the parts in time, Mastered gives each result the same finish and its own
 * peak, and the Add functions append them to one shared list, which Effects returns. A row reads
 * as clip, peak and sound, and a layer within it as sound, start and gain.
 */
#include "tools/bake/sound/Effects.h"

#include "content/catalogue/Sounds.h"
#include "tools/bake/sound/Synthesiser.h"

#include <vector>

namespace bake {
namespace {

using namespace content::sounds;
using Rack = std::vector<Effect>;

// Peaks. A held note is far louder than a knock of the same peak, so the beeps and chimes take the lower ones.
constexpr float FAINT = 0.3f;
constexpr float SOFT = 0.42f;
constexpr float PLAIN = 0.54f;
constexpr float STRONG = 0.68f;

// The defaults let a layer be written as a sound alone, which then starts at 0 with full gain.
struct Layer {
    Sound sound;
    float at = 0;
    float gain = 1;
};

// The mix starts out empty, so its length comes entirely from the layers added to it.
Sound Mix(std::initializer_list<Layer> layers) {
    Sound mix;
    for (const Layer& layer : layers) {
        mix.Add(layer.sound, layer.at, layer.gain);
    }
    return mix;
}

/// Notes one after another, `gap` apart, each ringing for `seconds`.
Sound Jingle(Sound (*instrument)(float, float), std::initializer_list<std::string_view> notes, float gap,
             float seconds) {
    Sound jingle;
    float at = 0;
    for (const std::string_view note : notes) {
        // Notes overlap when they ring longer than the gap. The toast has A5 at 0 and D6 at 0.075,
        // each ringing for 0.26, so the second ends at 0.335.
        jingle.Add(instrument(Pitch(note), seconds), at);
        at += gap;
    }
    return jingle;
}

/// With a touch of the room on it.
Effect Mastered(AudioClip clip, float peak, Sound sound) {
    // The reverberation is computed from the dry sound before it is added, so it does not feed on
    // itself. The peak is set last because the added room, the filters and the fade all change the
    // level.
    sound.Add(Reverberation(sound, 0.25f), 0, 0.18f);
    return {clip, sound.HighPass(45).LowPass(9000).Fade(0.001f, 0.05f).PeakAt(peak)};
}

// The two taps follow the thud at fixed ratios, so one number moves the whole box up or down: 170
// gives taps at 765 and 1870.
Sound Cardboard(float frequency) {
    return Mix(
        {{Thud(frequency, 0.14f)}, {Tap(frequency * 4.5f, 0.09f), 0, 0.9f}, {Tap(frequency * 11, 0.04f), 0, 0.3f}});
}

Sound Keystrokes() {
    Sound typing;
    int count = 0;
    for (const float at : {0.0f, 0.08f, 0.14f, 0.24f, 0.3f, 0.38f, 0.47f}) {
        // Multiplying by 3 modulo 5 scatters the pitches without randomness, so each bake gives
        // the same typing. The seven strokes get 3, 1, 4, 2, 0, 3, 1, and the first knock is thus
        // at 520 + 45 * 3 = 655. The gain 1 - at lets the strokes fade from 1 to 0.53.
        const auto key = static_cast<float>(++count * 3 % 5);
        typing.Add(Mix({{Knock(520 + 45 * key, 0.045f)}, {Tap(2600 + 200 * key, 0.02f), 0, 0.5f}}), at, 1 - at);
    }
    return typing;
}

// Gives each footstep clip a slightly higher pitch than the one before, so that steps played in
// turn do not sound identical. All parts derive from the one frequency.
void AddFootsteps(Rack& rack) {
    float frequency = 88;
    for (const AudioClip clip : FOOTSTEPS) {
        // The delay of the last tap behind the thud: about 0.046 for the first clip at 88 and 0.05
        // for the second at 95.
        const float toe = frequency / 1900;
        rack.push_back(Mastered(clip, FAINT,
                                Mix({{Thud(frequency, 0.1f)},
                                     {Tap(frequency * 4.5f, 0.08f), 0, 0.9f},
                                     {Tap(frequency * 10, 0.07f), toe, 0.35f}})));
        frequency += 7;
    }
}

// Opposite events mirror each other here. Money earned rises from C6 to F6 while money spent falls
// from G5 to D5, and the shop opens with a rising whoosh and rising notes but closes with both
// falling. Keep the directions apart when retuning one of a pair.
void AddScreens(Rack& rack) {
    rack.insert(
        rack.end(),
        {Mastered(CLICK, PLAIN, Mix({{Glide(1250, 780, 0.05f).Struck(0.001f)}, {Tap(2800, 0.012f), 0, 0.3f}})),
         Mastered(TOAST, SOFT, Jingle(Marimba, {"A5", "D6"}, 0.075f, 0.26f)),
         Mastered(MONEY_EARNED, SOFT,
                  Mix({{Tap(3200, 0.05f), 0, 0.5f},
                       {Clink(3500, 0.12f), 0.01f, 0.25f},
                       {Chime(Pitch("C6"), 0.25f), 0.03f, 0.8f},
                       {Chime(Pitch("F6"), 0.7f), 0.11f}})),
         Mastered(MONEY_SPENT, SOFT,
                  Mix({{Rustle(3000, 1800, 0.12f, 90), 0, 0.5f}, {Jingle(Chime, {"G5", "D5"}, 0.09f, 0.3f), 0.04f}})),
         Mastered(INSTRUCTOR_TYPING, PLAIN, Keystrokes()),
         Mastered(RESERVATION_OPEN, SOFT, Mix({{Chime(Pitch("A5"), 0.5f)}, {Chime(Pitch("F5"), 0.75f), 0.17f}})),
         Mastered(SHOP_OPEN, PLAIN,
                  Mix({{Whoosh(500, 2400, 0.35f, 0.6f), 0, 0.35f},
                       {Jingle(ElectricPiano, {"F4", "C5", "G5", "A5"}, 0.07f, 0.25f), 0.05f, 0.6f}})),
         Mastered(SHOP_CLOSE, SOFT,
                  Mix({{Whoosh(2000, 450, 0.3f, 0.25f), 0, 0.35f},
                       {Jingle(ElectricPiano, {"G5", "C5", "F4"}, 0.07f, 0.12f), 0, 0.6f}})),
         Mastered(SHOP_TAB, PLAIN, Mix({{Knock(900, 0.04f)}, {Marimba(Pitch("C6"), 0.07f), 0.025f, 0.6f}})),
         Mastered(SHOP_BUY, SOFT, Mix({{Glide(330, 880, 0.11f).Struck(0.004f)}, {Tap(1900, 0.02f), 0, 0.3f}}))});
}

// Starts inside a nested jingle count from where its layer begins. The terminal's opening jingle
// sits at 0.14, so its notes come at 0.14 and 0.23, and as each lasts 0.07 with a gap of 0.09,
// they stay separate beeps. The failed payment likewise leaves 0.03 of silence between its two
// falling beeps, whereas the chimes of a successful one ring into each other.
void AddCheckout(Rack& rack) {
    rack.insert(
        rack.end(),
        {Mastered(
             TERMINAL_OPEN, FAINT,
             Mix({{Whoosh(1400, 2800, 0.16f), 0, 0.6f}, {Jingle(Beep, {"C6", "G6"}, 0.09f, 0.07f), 0.14f, 0.55f}})),
         Mastered(TERMINAL_KEY, FAINT, Mix({{Tap(1500, 0.02f), 0, 0.7f}, {Beep(Pitch("D6"), 0.06f), 0.004f, 0.7f}})),
         Mastered(DRAWER_OPEN, PLAIN,
                  Mix({{Knock(420, 0.06f), 0, 0.7f},
                       {Clink(Pitch("C7"), 0.7f), 0.03f, 0.55f},
                       {Rustle(450, 900, 0.26f, 120), 0.04f, 0.7f},
                       {Knock(190, 0.12f), 0.27f},
                       {Clink(3900, 0.1f), 0.29f, 0.25f},
                       {Clink(3300, 0.14f), 0.33f, 0.18f}})),
         Mastered(BANKNOTE, PLAIN, Mix({{Rustle(2200, 4200, 0.13f, 110)}, {Tap(1700, 0.05f), 0.1f, 0.7f}})),
         Mastered(COIN, SOFT,
                  Mix({{Clink(2950, 0.12f)}, {Clink(3150, 0.1f), 0.07f, 0.55f}, {Clink(3050, 0.2f), 0.115f, 0.35f}})),
         Mastered(PAYMENT_SUCCESS, SOFT, Jingle(Chime, {"F5", "A5", "C6", "F6"}, 0.075f, 0.55f)),
         Mastered(PAYMENT_FAILED, FAINT, Mix({{Beep(Pitch("Eb4"), 0.13f)}, {Beep(Pitch("Bb3"), 0.26f), 0.16f}}))});
}

// The box sounds share Cardboard at different pitches and gains, which keeps them recognisable as
// one material. Installing a component ends in two notes, C5 at 0.16 and G5 at 0.23, after its
// knocks. The trash throw needs no Mix, since Mastered takes any single sound.
void AddGoods(Rack& rack) {
    rack.insert(
        rack.end(),
        {Mastered(BOX_TAKE, STRONG, Mix({{Cardboard(170), 0, 0.8f}, {Rustle(700, 1700, 0.2f, 60), 0.02f, 0.8f}})),
         Mastered(
             BOX_OPEN, SOFT,
             Mix({{Rustle(1200, 3200, 0.24f, 260)}, {Cardboard(210), 0.2f, 0.45f}, {Cardboard(240), 0.28f, 0.3f}})),
         Mastered(BOX_CLOSE, PLAIN,
                  Mix({{Whoosh(1300, 600, 0.13f), 0, 0.4f}, {Cardboard(190), 0.09f, 0.7f}, {Cardboard(150), 0.19f}})),
         Mastered(BOX_THROW, PLAIN, Mix({{Tap(900, 0.05f), 0, 0.5f}, {Whoosh(1100, 350, 0.32f, 0.25f)}})),
         Mastered(PRODUCT_SHELVE, STRONG, Mix({{Knock(470, 0.08f)}, {Clink(1480, 0.09f), 0.004f, 0.3f}})),
         Mastered(
             PRODUCT_SERVE, STRONG,
             Mix({{Knock(290, 0.1f)}, {Knock(380, 0.07f), 0.06f, 0.4f}, {Clink(Pitch("A6"), 0.35f), 0.06f, 0.35f}})),
         Mastered(COMPONENT_INSTALL, STRONG,
                  Mix({{Thud(130, 0.16f)},
                       {Knock(640, 0.05f), 0, 0.6f},
                       {Knock(1150, 0.04f), 0.09f, 0.7f},
                       {Jingle(Marimba, {"C5", "G5"}, 0.07f, 0.28f), 0.16f, 0.5f}})),
         Mastered(TRASH_THROW, PLAIN, Whoosh(380, 1500, 0.34f, 0.55f)),
         Mastered(TRASH_LAND, STRONG,
                  Mix({{Thud(85, 0.28f)},
                       {Knock(175, 0.22f), 0, 0.8f},
                       {Rustle(2000, 900, 0.28f, 70), 0.02f, 0.6f},
                       {Knock(235, 0.12f), 0.2f, 0.4f}}))});
}

// The strokes of the table cleaning start 0.24 apart and alternate between rising and falling,
// like a hand going back and forth. Its closing chimes start at 1 and 1.07, and the last rings
// until 1.42, so this effect runs well over a second.
void AddUpkeep(Rack& rack) {
    rack.insert(
        rack.end(),
        {Mastered(TABLE_CLEAN, STRONG,
                  Mix({{Whoosh(5200, 4300, 0.2f, 0.1f), 0, 0.6f},
                       {Whoosh(800, 1500, 0.26f), 0.24f},
                       {Whoosh(1400, 750, 0.26f), 0.48f},
                       {Whoosh(850, 1700, 0.26f), 0.72f},
                       {Glide(1100, 1900, 0.1f).Swell(0.4f), 0.86f, 0.16f},
                       {Jingle(Chime, {"C7", "F7"}, 0.07f, 0.35f), 1, 0.2f}})),
         Mastered(TOOL_TAKE, PLAIN, Mix({{Knock(560, 0.07f), 0, 0.8f}, {Whoosh(600, 1900, 0.2f), 0.02f, 0.7f}})),
         Mastered(TOOL_PLACE, PLAIN,
                  Mix({{Knock(330, 0.12f)}, {Knock(410, 0.08f), 0.09f, 0.45f}, {Knock(430, 0.06f), 0.15f, 0.2f}})),
         Mastered(BAT_SWING, STRONG, Mix({{Whoosh(300, 1000, 0.15f, 0.8f)}, {Whoosh(1050, 330, 0.2f, 0.2f), 0.08f}})),
         Mastered(BAT_HIT, STRONG,
                  Mix({{Thud(105, 0.2f)}, {Knock(370, 0.2f)}, {Glide(620, 240, 0.24f).Struck(), 0.01f, 0.5f}})),
         Mastered(BROOM_SWEEP, PLAIN,
                  Mix({{Rustle(1900, 3600, 0.3f, 700)}, {Rustle(3200, 1700, 0.3f, 600), 0.3f, 0.75f}}))});
}

} // namespace

// The baking tool writes one file for each entry, named after its clip, so a clip listed twice
// would overwrite its own file. A new effect is baked only if one of these functions adds it.
std::vector<Effect> Effects() {
    Rack rack;
    AddFootsteps(rack);
    AddScreens(rack);
    AddCheckout(rack);
    AddGoods(rack);
    AddUpkeep(rack);
    return rack;
}

} // namespace bake
