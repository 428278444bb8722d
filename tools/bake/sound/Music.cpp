/*
 * Renders a looping piece of music to a left and a right channel. A constant table gives sections
 * of eight bars, each bar a chord and a tune. A player walks it once, synthesising the notes and
 * mixing them into both channels and a mono send for the reverberation, at positions counted from
 * the running start of the bar. Once the table is done, that running start equals the length of
 * the loop, so the mix-down has to come last.
 */
#include "tools/bake/sound/Music.h"

#include "engine/math/RandomGenerator.h"
#include "tools/bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace bake {
namespace {

constexpr float BEAT = 60.0f / 80;
// 3 seconds, so the 24 bars of the song last 72.
constexpr float BAR = 4 * BEAT;
/// How late an off-beat eighth comes, in beats.
constexpr float SWING = 0.07f;
// What the louder of the two channels peaks at after the mix-down.
constexpr float PEAK = 0.2f;

struct Chord {
    std::string_view root;
    // From low to high, the order in which the piano rolls them.
    std::array<std::string_view, 4> voices;
};

constexpr Chord B_FLAT_MAJOR_9{"Bb1", {"F3", "A3", "C4", "D4"}};
constexpr Chord A_MINOR_7{"A1", {"G3", "A3", "C4", "E4"}};
constexpr Chord G_MINOR_9{"G1", {"F3", "Bb3", "D4", "A4"}};
constexpr Chord C_SUSPENDED{"C2", {"G3", "Bb3", "D4", "F4"}};
constexpr Chord D_MINOR_9{"D2", {"F3", "A3", "C4", "E4"}};
constexpr Chord F_MAJOR_9{"F2", {"A3", "C4", "E4", "G4"}};

/// A tune is written in eighths: a note, "-" to hold it, or "." for a rest.
struct Bar {
    Chord chord;
    // Eight steps with spaces between. A hold cannot reach into the next bar, because each bar is
    // read on its own.
    const char* tune;
};

struct Section {
    std::array<Bar, 8> bars;
    // Takes the held length of a note; the sound it returns may ring on longer.
    Sound (*lead)(float frequency, float seconds);
    bool fullKit;
    bool arpeggio;
};

// Lets even a short note ring: an eighth of 0.375 seconds becomes a chime of 1.975.
Sound Bell(float frequency, float seconds) {
    return Chime(frequency, 1.6f + seconds);
}

constexpr Section OPENING{{{{B_FLAT_MAJOR_9, ". . . . . . . ."},
                            {A_MINOR_7, ". . . . E5 G5 C5 -"},
                            {G_MINOR_9, "D5 - . . . . . ."},
                            {C_SUSPENDED, ". . . . . . . ."},
                            {B_FLAT_MAJOR_9, ". . . . . . . ."},
                            {A_MINOR_7, ". . . . E5 G5 C6 -"},
                            {D_MINOR_9, "A5 - . . . . . ."},
                            {F_MAJOR_9, ". . . . G5 - C5 -"}}},
                          Bell,
                          false,
                          false};

constexpr Section THEME{{{{B_FLAT_MAJOR_9, ". D5 F5 A5 - - G5 F5"},
                          {A_MINOR_7, "E5 - - C5 - - . ."},
                          {G_MINOR_9, ". Bb4 D5 F5 - - D5 F5"},
                          {C_SUSPENDED, "G5 - - - - . . ."},
                          {B_FLAT_MAJOR_9, ". D5 F5 A5 - - C6 A5"},
                          {A_MINOR_7, "G5 - - E5 - C5 D5 E5"},
                          {D_MINOR_9, "F5 - E5 D5 - - A4 -"},
                          {F_MAJOR_9, "C5 - - - - . . ."}}},
                        Flute,
                        true,
                        false};

constexpr Section BRIDGE{{{{G_MINOR_9, "D5 - - - . D5 C5 D5"},
                           {A_MINOR_7, "E5 - - G5 - - . ."},
                           {B_FLAT_MAJOR_9, "A5 - - - . A5 G5 F5"},
                           {C_SUSPENDED, "G5 - - D5 - - . ."},
                           {D_MINOR_9, "F5 - - - . F5 G5 A5"},
                           {A_MINOR_7, "C6 - - A5 - G5 E5 -"},
                           {G_MINOR_9, "F5 - - D5 - - C5 D5"},
                           {C_SUSPENDED, "C5 - - - - - . ."}}},
                         Flute,
                         true,
                         true};

constexpr std::array SONG{OPENING, THEME, BRIDGE};

/// Plays the song, bar by bar, onto two channels.
class Band {
public:
    std::array<Sound, 2> Record() {
        for (const Section& section : SONG) {
            for (const Bar& bar : section.bars) {
                // Compares addresses, so `bar` has to stay a reference. True in the last bar of
                // each section, not just of the song.
                const bool isLast = &bar == &section.bars.back();
                PlayChord(bar.chord, isLast);
                PlayTune(bar.tune, section.lead);
                PlayDrums(section.fullKit, isLast);
                if (section.arpeggio) {
                    PlayArpeggio(bar.chord);
                }
                _barStart += BAR;
            }
        }
        return MixDown();
    }

private:
    /// `pan` is from -1, left, to 1, right; `room` is how much of it goes to the reverberation.
    struct Seat {
        float level;
        float pan = 0;
        float room = 0;
    };

    // An eighth is half a beat, and an odd one comes late by the swing: 5 falls at 2.57 beats, or
    // 1.9275 seconds into the bar. The cast drops the fraction, so a rolled note at 5.075 still
    // swings with its neighbours.
    void Play(const Sound& sound, float eighth, Seat seat) {
        const float at = _barStart + (eighth / 2 + (static_cast<int>(eighth) % 2 ? SWING : 0)) * BEAT;
        // Each call draws a number, so adding or moving a call changes the loudness of the notes
        // after it.
        const float level = seat.level * _touch.Range(0.88f, 1.0f);
        // The squares of the two gains add up to 2 wherever the seat is, so panning keeps the
        // power. A `pan` beyond -1 or 1 would take the root of a negative number.
        _channels[0].Add(sound, at, level * std::sqrt(1 - seat.pan));
        _channels[1].Add(sound, at, level * std::sqrt(1 + seat.pan));
        _room.Add(sound, at, level * seat.room);
    }

    // The voices spread from -0.45 to 0.45 and start 0.05 of an eighth apart, about 19
    // milliseconds. The pad behind each sits on the opposite side, twice as far out.
    void PlayChord(const Chord& chord, bool isLast) {
        float roll = 0;
        float pan = -0.45f;
        for (const std::string_view voice : chord.voices) {
            Play(ElectricPiano(Pitch(voice), 2.3f * BEAT), roll, {0.2f, pan, 0.5f});
            Play(ElectricPiano(Pitch(voice), 1.2f * BEAT), 5 + roll / 2, {0.12f, pan, 0.6f});
            Play(Pad(Pitch(voice), BAR), 0, {0.085f, -2 * pan, 0.8f});
            roll += 0.05f;
            pan += 0.3f;
        }
        const float root = Pitch(chord.root);
        Play(Bass(root, 1.4f * BEAT), 0, {0.34f});
        Play(Bass(root, 0.4f * BEAT), 3, {0.22f});
        Play(Bass(root, 0.9f * BEAT), 5, {0.3f});
        // Leads on with the fifth above the root, or with its octave at the end of a section.
        Play(Bass(root * (isLast ? 2 : 1.5f), 0.4f * BEAT), 7, {0.2f});
    }

    void PlayTune(const char* tune, Sound (*lead)(float, float)) {
        std::istringstream words(tune);
        const std::vector<std::string> steps(std::istream_iterator<std::string>(words), {});
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-" || steps[step] == ".") {
                continue;
            }
            float eighths = 1;
            // Counts the holds behind the note: in "E5 - - C5" the first lasts three eighths,
            // 1.125 seconds.
            for (std::size_t next = step + 1; next < steps.size() && steps[next] == "-"; ++next) {
                ++eighths;
            }
            Sound note = lead(Pitch(steps[step]), eighths * BEAT / 2);
            const auto eighth = static_cast<float>(step);
            Play(note, eighth, {0.24f, 0.1f, 0.9f});
            // `LowPass` changes the note itself, so the echo has to follow the plain one. Two
            // eighths later, an odd step is still odd and gets the same swing.
            Play(note.LowPass(1200), eighth + 2, {0.05f, -0.8f, 1}); // its echo
        }
    }

    // Plays each voice twice, an octave up, the even ones on the left and the odd ones on the
    // right.
    void PlayArpeggio(const Chord& chord) {
        float eighth = 0;
        for (const int voice : {0, 2, 1, 3, 0, 2, 3, 1}) {
            Play(Marimba(2 * Pitch(chord.voices[voice]), 0.6f), eighth++, {0.1f, voice % 2 ? 0.7f : -0.7f, 1});
        }
    }

    void PlayDrums(bool fullKit, bool isLast) {
        Play(_kick, 0, {0.55f});
        Play(_kick, 5, {0.42f});
        for (const float eighth : {2.0f, 6.0f}) {
            Play(fullKit ? _snare : _rim, eighth, {fullKit ? 0.36f : 0.16f, -0.1f, 0.5f});
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Without the full kit only the off-beat hats are left.
            if (fullKit || eighth % 2) {
                Play(_hat, static_cast<float>(eighth), {eighth % 2 ? 0.09f : 0.14f, 0.35f, 0.2f});
            }
        }
        if (isLast) {
            Play(_rim, 7, {0.12f, 0.2f, 0.6f});
            // Starts 1.5 seconds into the bar and is loudest 1.485 later, just before the next bar
            // begins at 3.
            Play(Whoosh(2500, 6000, 3 * BEAT, 0.66f), 4, {0.05f, -0.3f, 1});
        }
    }

    std::array<Sound, 2> MixDown() {
        float loudest = 0;
        for (int side = 0; side < 2; ++side) {
            Sound& channel = _channels[side];
            // The filters run before the fold, while the tail still follows on from the sound. The
            // peak is taken after it, since folding adds samples together.
            channel.Add(Reverberation(_room, 2.6f, side), 0.02f, 0.55f).LowPass(8500).HighPass(35).FoldInto(_barStart);
            loudest = std::max(loudest, channel.Peak());
        }
        for (Sound& channel : _channels) {
            // One factor for both sides keeps their balance: peaks of 0.8 and 0.6 become 0.2 and
            // 0.15.
            channel.PeakAt(channel.Peak() * PEAK / loudest);
        }
        // Leaves the band without its channels, so it can record only once.
        return std::move(_channels);
    }

    // The drums are rendered once and replayed, unlike the notes, which are made afresh each time.
    const Sound _kick = Thud(54, 0.3f);
    const Sound _snare = Tap(2100, 0.24f).Add(Thud(175, 0.12f), 0, 0.55f);
    const Sound _rim = Knock(760, 0.06f);
    const Sound _hat = Tap(7500, 0.07f);
    engine::RandomGenerator _touch{1};
    float _barStart = 0;
    std::array<Sound, 2> _channels;
    Sound _room;
};

} // namespace

std::array<Sound, 2> Music() {
    return Band().Record();
}

} // namespace bake
