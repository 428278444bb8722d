#pragma once

#include "engine/audio/AudioClip.h"
#include "tools/bake/sound/Sound.h"

namespace bake {

struct Effect {
    engine::AudioClip clip;
    Sound sound;
};

/// Every sound but the music. The tuned ones keep to the music's key, F major.
std::vector<Effect> Effects();

} // namespace bake
