/*
 * Callers name only a preset; its numeric order matters, because the implementation indexes a
 * table by it.
 */
#pragma once

#include "engine/scene/Ambient.h"

namespace engine {

enum class HapticPreset { Selection, Success, LightImpact, HeavyImpact };

class Haptics : public Ambient<Haptics> {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset preset) = 0;
};

} // namespace engine
