#pragma once

#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Registered.h"

#include <vector>

namespace engine {

struct ParticleSettings {
    int burst = 0;          ///< particles let out by each `Play`
    float rate = 0;         ///< particles a second from `Play` to `Stop`
    float lifetime = 0.6f;  ///< seconds, at most
    float speed = 1;        ///< metres a second, at most
    float spread = 180;     ///< degrees from straight up
    float radius = 0;       ///< metres about the object in which particles appear
    float gravity = 0;      ///< metres a second squared, downward
    float drag = 0;         ///< the share of its speed that a particle loses in a second
    float startSize = 0.1f; ///< metres across
    float endSize = 0.1f;
    Color startColor = colors::WHITE;
    Color endColor = colors::WHITE.WithAlpha(0);
    bool glows = false; ///< sparks add light; dust covers what is behind it
};

/// Soft round particles that move in the world, in game time. Deactivating the object stops and clears them.
class ParticleEffect : public Registered<ParticleEffect> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float lifetime;
        float age = 0; ///< from 0 to 1
    };

    explicit ParticleEffect(const ParticleSettings& settings);

    void Play();
    /// Lets out no more; those in the air live on.
    void Stop() { _playing = false; }
    /// From `Play` until `Stop`, or until the last particle of a mere burst has gone.
    bool IsPlaying() const { return _playing; }

    const ParticleSettings& Settings() const { return _settings; }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Emit();

    ParticleSettings _settings;
    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _due = 0; ///< particles owed by the rate
};

} // namespace engine
