/*
 * Each pose function turns a moment in seconds into a Stance. Perform takes that function with a
 * clip's name, its length and a number of keys a second, and the looping clips then get their
 * blinks from Blinking. Poses keep no state between calls, so whatever varies comes from Sway and
 * During. In a looping clip each Sway period divides the length and each During window closes
 * before the end, or the last pose would not meet the first. The arguing, waving and cheering
 * clips are not set to loop and are free of that rule.
 */
#include "content/models/people/Gestures.h"

#include "content/models/people/Rhythm.h"
#include "content/models/people/Stance.h"

namespace content {
namespace {

using namespace skeleton;
using engine::AnimationClip;
using engine::FORWARD;
using engine::UP;
using engine::Vec3;
using Arm = Stance::Arm;

constexpr auto LOOP = AnimationClip::Wrap::Loop;
// The idle habits move no faster than one cycle in 0.5 seconds, which still gets six keys. The
// taps of typing take 0.3 seconds, which gets nine at the quick rate but would get fewer than four
// at this one.
constexpr float SLOW_KEYS = 12; ///< a second
constexpr float QUICK_KEYS = 30;

// Eight seconds hold 12 nods of 2/3 second, 6 arm swings of 4/3 and 16 foot taps of 0.5. A new
// length must suit them all.
constexpr float IDLE_SECONDS = 8;
constexpr float TYPE_SECONDS = 9;
constexpr float PAY_SECONDS = 4;

// A table, from the floor under its chair.
constexpr Vec3 SEATED_HIPS{0, 0.56f, -0.085f};
// Given for the right hand; OnKeys multiplies x by the side to mirror it.
constexpr Vec3 WRIST_AT_KEYS{0.1f, 0.825f, 0.325f};
constexpr Vec3 WRIST_AT_MOUSE{0.315f, 0.825f, 0.37f};

// Every moment becomes three keys: 1.5 gives open at 1.5, shut at 1.57 and open again at 1.68.
// Moments must rise and lie more than 0.18 apart to keep the keys in order of time. These keys do
// not depend on the clip's own key rate, so a blink is not lost between slow keys.
engine::ClipPtr Blinking(AnimationClip clip, std::initializer_list<float> moments) {
    std::vector<AnimationClip::Key> lids;
    for (const float moment : moments) {
        lids.insert(lids.end(), {{moment, Vec3(1)}, {moment + 0.07f, SHUT_EYES}, {moment + 0.18f, Vec3(1)}});
    }
    return clip.Scale(JOINTS[EYES].name, std::move(lids)).Share();
}

/// Breathes and shifts its weight, twice and once in `period`.
Stance AtEase(float time, float period) {
    const float weight = Sway(time, period);
    const float breath = Sway(time, period / 2);
    Stance stance;
    // The chest rolls against the pelvis and the head against the chest, so that the head stays
    // nearly level while the weight shifts.
    stance.hips += Vec3(0.018f * weight, -0.001f, 0);
    stance.pelvis.z = 2 * weight;
    stance.chest = {1.2f * breath, 0, -3 * weight};
    stance.head = {-breath, 0, 1.5f * weight};
    for (const float side : {LEFT, RIGHT}) {
        stance.Hang(side, -3 + breath, 18 + 3 * breath);
    }
    return stance;
}

void PutHandOnHip(Stance& stance, float side) {
    // The wrist comes from OnChest of the same stance, whose chest is already posed when this is
    // called. Every x carries the side's sign, which mirrors the arm.
    stance.ArmOn(side) = {
        stance.OnChest({0.225f * side, 0.045f, 0}), {side, 0, -0.45f}, {-0.45f * side, -0.6f, 0.6f}, {-side, 0, 0}};
}

Stance Idling(Habit habit, float time) {
    Stance stance = AtEase(time, IDLE_SECONDS);
    // Rises to 1 from 2.0 to 2.9 seconds and falls to -1 from 5.5 to 6.1, so the head turns 22
    // degrees one way and later the other. Looking around adds 20 more, making 42.
    const float glance = During(time, 1.5f, 3.4f, 0.5f) - During(time, 5, 6.6f, 0.5f);
    stance.head.y = 22 * glance;
    switch (habit) {
    case Habit::LooksAround:
        stance.head += Vec3(-6 * std::abs(glance), 20 * glance, 0);
        break;
    case Habit::NodsToMusic:
        // One plus a sway runs from 0 to 2, so the beat only lowers the hips, by up to 1.4 cm. The
        // nod follows 0.08 seconds later, and the arms swing in opposition at half the rate.
        stance.hips.y -= 0.007f * (1 + Sway(time, 2.0f / 3));
        stance.head = {6 * Sway(time - 0.08f, 2.0f / 3), 8 * glance, 5 * Sway(time, 4.0f / 3)};
        stance.Hang(LEFT, -4, 26 + 7 * Sway(time, 4.0f / 3));
        stance.Hang(RIGHT, -4, 26 - 7 * Sway(time, 4.0f / 3));
        break;
    case Habit::HandsOnHips:
        PutHandOnHip(stance, LEFT);
        PutHandOnHip(stance, RIGHT);
        break;
    case Habit::HandOnHip:
        stance.head.z += 5;
        stance.LegOn(RIGHT) = {.footprint = {0.15f, 0, 0.06f}, .splay = 24};
        PutHandOnHip(stance, LEFT);
        break;
    case Habit::HandsBehindBack:
        stance.chest.x += 5;
        stance.head.x -= 5;
        for (const float side : {LEFT, RIGHT}) {
            stance.ArmOn(side) = {stance.OnChest({0.08f * side, -0.03f, -0.165f}), {side, 0, -0.6f}};
        }
        break;
    case Habit::TapsFoot:
        // The factor runs from 0 to -18, so the foot tilts one way from flat, twice a second. The
        // window keeps it still before second 1 and after second 6.
        stance.LegOn(RIGHT) = {{0.13f, 0, 0.07f}, -9 * (1 + Sway(time, 0.5f)) * During(time, 1, 6, 0.3f), 18};
        break;
    }
    return stance;
}

Arm OnKeys(float side, float time) {
    // The sides are 0.14 seconds apart in a period of 0.3, so the hands nearly alternate. The
    // second factor varies the strength between 0.3 and 1, so the tapping never quite stops.
    const float tap = Sway(time + 0.07f * side, 0.3f) * (0.65f + 0.35f * Sway(time + 0.3f * side, 1.5f));
    const Vec3 roam(0.018f * Sway(time + side, 1.8f), 0.006f * tap, 0.01f * Sway(time - 0.2f * side, 0.9f));
    return {WRIST_AT_KEYS * Vec3(side, 1, 1) + roam, {0.7f * side, -1, -0.3f}, {-0.15f * side, 0.16f * tap, 1}, -UP};
}

Stance Typing(float time) {
    const float absorbed = During(time, 3.5f, 8.2f, 0.8f);
    const float onMouse = During(time, 3, 8.6f, 0.45f);
    Stance stance;
    stance.hips = SEATED_HIPS;
    stance.chest = {8 + 7 * absorbed + Sway(time, 3), -4 * onMouse, 2.5f * absorbed * Sway(time, 2.25f)};
    stance.head = {-4 - 8 * absorbed + 14 * During(time, 0.8f, 2, 0.35f), 4 * onMouse + 4 * Sway(time, 3), 0};
    for (const float side : {LEFT, RIGHT}) {
        stance.LegOn(side) = {{0.13f * side, 0, 0.235f}, 30, 8};
        stance.ArmOn(side) = OnKeys(side, time);
    }
    const Vec3 aim(0.012f * Sway(time, 1), 0, 0.008f * Sway(time, 0.75f));
    Arm& right = stance.ArmOn(RIGHT);
    // Starts from the typing arm set in the loop above, and keeps its elbow while the wrist moves
    // over to the mouse.
    right = Mix(right, {WRIST_AT_MOUSE + aim, right.elbow, {0.12f, 0.08f, 1}, -UP}, onMouse);
    // With a period of 2 this is a half wave over `onMouse`: nothing at 0 and 1, and 4 cm at 0.5.
    // The hand thus hops between keys and mouse. It must follow the mix, which replaces the whole
    // arm.
    right.wrist.y += 0.04f * Sway(onMouse, 2);
    return stance;
}

Stance Paying(float time) {
    Stance stance = AtEase(time, PAY_SECONDS);
    stance.chest += Vec3(3, -9, 0);
    stance.head += Vec3(-2, 9, -4);
    stance.Hang(LEFT, -3, 18);
    const float nudge = During(time, 2, 3.2f, 0.3f) * Sway(time, 0.4f);
    // This wrist is not taken from OnChest, so it holds its place, but for a 6 mm bob, while the
    // body sways.
    stance.ArmOn(RIGHT) = {{0.2f, 1.19f + 0.006f * Sway(time, 2), 0.42f},
                           {0.5f, -1, -0.2f},
                           {-0.12f + 0.14f * nudge, 1, 0.45f},
                           {-0.1f, 0.45f, -1}};
    return stance;
}

Stance Arguing(float time) {
    // One beat drives hips, chest and hands together: as the hips reach their lowest, the hands
    // are 4.5 cm down and 3 cm further out.
    const float beat = Sway(time, 0.5f);
    Stance stance;
    stance.hips.y -= 0.005f * (1 + beat);
    stance.chest = {7 + 2 * beat, 0, 0};
    stance.head = {-5, 20 * Sway(time, 0.42f) * During(time, 0.2f, 1.6f, 0.25f), 0};
    for (const float side : {LEFT, RIGHT}) {
        stance.ArmOn(side) = {{(0.34f + 0.03f * beat) * side, 1.21f - 0.045f * beat, 0.25f},
                              {0.3f * side, -1, -0.4f},
                              {0.6f * side, 0.65f, 0.6f},
                              {-0.6f * side, 1, 0}};
    }
    return stance;
}

/// `swing` runs from -1, toward the head, to 1.
Arm Waving(const Stance& stance, float side, float height, float swing) {
    return {stance.OnChest({(0.36f + 0.06f * swing) * side, height - 0.015f * swing, 0.13f}),
            {side, -1, 0},
            {(0.1f + 0.5f * swing) * side, 1, 0},
            FORWARD};
}

Stance WavingGoodbye(float time) {
    Stance stance;
    stance.chest.z = 4;
    stance.head = {4 * Sway(time, 1.4f), 0, -9};
    stance.Hang(LEFT, -3, 18);
    stance.ArmOn(RIGHT) = Waving(stance, RIGHT, 0.5f, Sway(time, 0.4f));
    return stance;
}

Stance Cheering(float time) {
    const float bounce = Sway(time, 0.55f) * During(time, 0.1f, 2.3f, 0.3f);
    const float inAir = std::max(bounce, 0.0f);
    Stance stance;
    // The positive half of the bounce is a jump of up to 10 cm, the negative half a crouch of up
    // to 6 cm.
    stance.hips.y += 0.1f * inAir + 0.06f * std::min(bounce, 0.0f);
    stance.chest = {-4, 0, 5 * Sway(time, 1.1f)};
    stance.head = {-7, 0, 6 * Sway(time - 0.1f, 1.1f)};
    for (const float side : {LEFT, RIGHT}) {
        // Squaring makes the feet leave later than the hips: at half height the hips are up 5 cm
        // and the feet 1.25 cm, so the legs stretch first.
        stance.LegOn(side).footprint.y = 0.05f * inAir * inAir;
        stance.LegOn(side).tilt = 30 * inAir;
        // The side cancels the mirroring inside Waving, so both arms sway the same way. At a sway
        // of 1 the wrists are at -0.30 and 0.42 across the chest.
        stance.ArmOn(side) = Waving(stance, side, 0.67f, side * Sway(time, 0.55f));
    }
    return stance;
}

} // namespace

engine::ClipPtr IdleClip(Habit habit) {
    return Blinking(Perform({"Idle", IDLE_SECONDS, LOOP}, SLOW_KEYS, [=](float time) { return Idling(habit, time); }),
                    {1.5f, 4.4f, 6.4f});
}

engine::ClipPtr TypeClip() {
    return Blinking(Perform({"Type", TYPE_SECONDS, LOOP}, QUICK_KEYS, Typing), {0.8f, 3.2f, 8});
}

engine::ClipPtr PayClip() {
    return Blinking(Perform({"Pay", PAY_SECONDS, LOOP}, QUICK_KEYS, Paying), {1.6f});
}

engine::ClipPtr ArgueClip() {
    // A single key at 0 sets each face for the clip: the smile shrinks into the skull and the
    // scowl takes its full size.
    return Perform({"Argue", 1.7f}, QUICK_KEYS, Arguing)
        .Scale(JOINTS[SMILE].name, {{0, HIDDEN_FACE}})
        .Scale(JOINTS[SCOWL].name, {{0, Vec3(1)}})
        .Share();
}

engine::ClipPtr WaveClip() {
    return Perform({"Wave", 1.3f}, QUICK_KEYS, WavingGoodbye).Share();
}

engine::ClipPtr CheerClip() {
    return Perform({"Cheer", 2.6f}, QUICK_KEYS, Cheering).Share();
}

} // namespace content
