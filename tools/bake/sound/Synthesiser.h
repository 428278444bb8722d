#pragma once

#include "tools/bake/sound/Sound.h"

#include <string_view>

namespace bake {

/// The frequency of a note such as "A4" or "Bb2".
float Pitch(std::string_view note);

// Raw material, at a steady level.

Sound Sine(float frequency, float seconds);
/// A sine that slides from one frequency to the other, quickly at first.
Sound Glide(float from, float to, float seconds);
/// The same arguments give the same noise, and others give another.
Sound Noise(float seconds, int seed = 0);

// Instruments.

Sound ElectricPiano(float frequency, float seconds);
Sound Marimba(float frequency, float seconds);
Sound Chime(float frequency, float seconds);
Sound Beep(float frequency, float seconds);
Sound Flute(float frequency, float seconds);
Sound Bass(float frequency, float seconds);
Sound Pad(float frequency, float seconds);

// Things. Each peaks at 1.

/// Something soft and heavy landing.
Sound Thud(float frequency, float seconds);
/// Wood or plastic being struck.
Sound Knock(float frequency, float seconds);
/// Thin metal or glass being struck.
Sound Clink(float frequency, float seconds);
/// A short burst of noise around a frequency.
Sound Tap(float frequency, float seconds);
Sound Whoosh(float from, float to, float seconds, float peakAt = 0.4f);
/// Paper, tape or bristles, with that many crackles a second.
Sound Rustle(float from, float to, float seconds, float crackles);

/// The echoes of a room alone, `seconds` longer than the sound. Another `side` gives the other ear's.
Sound Reverberation(const Sound& dry, float seconds, int side = 0);

} // namespace bake
