/*
 * Writes sounds as a WAV file in memory: a 44-byte header, then the samples interleaved frame by
 * frame, with numbers stored low byte first.
 */
#include "tools/bake/sound/Wave.h"

#include <cmath>

namespace bake {

std::string EncodeWave(std::span<const Sound> channels) {
    std::string file;
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file += static_cast<char>(value >> (8 * i));
        }
    };
    // The first channel sets the length, so there must be one, and the others must not be shorter.
    const std::size_t frameCount = channels.front().samples.size();
    const std::size_t frameBytes = 2 * channels.size();

    file += "RIFF";
    put(36 + frameCount * frameBytes, 4);
    file += "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // plain samples
    put(channels.size(), 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2); // bits in a sample
    file += "data";
    put(frameCount * frameBytes, 4);
    for (std::size_t i = 0; i < frameCount; ++i) {
        for (const Sound& channel : channels) {
            // Samples must lie from -1 to 1: 1.1 would become 36044 and wrap round to a negative
            // value.
            put(std::lround(channel.samples[i] * 32767), 2);
        }
    }
    return file;
}

} // namespace bake
