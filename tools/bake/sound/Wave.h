#pragma once

#include "tools/bake/sound/Sound.h"

#include <span>
#include <string>

namespace bake {

/// A 16-bit WAV file of channels that are equally long.
std::string EncodeWave(std::span<const Sound> channels);

} // namespace bake
