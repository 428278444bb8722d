/*
 * Simulates particles in world space. `Play` lets out the burst and starts the steady flow; each
 * late update moves and ages the particles, removes the expired ones, and then emits what the rate
 * owes.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleEffect::ParticleEffect(const ParticleSettings& settings)
    : _settings(settings), _random(Random::Current().Fork()) {}

void ParticleEffect::Play() {
    if (!IsRunning()) {
        return;
    }
    _playing = true;
    for (int count = 0; count < _settings.burst; ++count) {
        Emit();
    }
}

void ParticleEffect::LateUpdate() {
    const float delta = Time::Delta();
    for (Particle& particle : _particles) {
        // The exponential slows by the same share over a second at any frame rate, and never
        // reverses the motion.
        particle.velocity = (particle.velocity - UP * _settings.gravity * delta) * std::exp(-_settings.drag * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta / particle.lifetime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

    if (_settings.rate <= 0 && _particles.empty()) {
        _playing = false;
    }
    if (_playing) {
        // The fraction is carried over: rate 30 at 0.05 seconds owes 1.5, so one is emitted and
        // 0.5 waits.
        for (_due += _settings.rate * delta; _due >= 1; --_due) {
            Emit();
        }
    }
}

void ParticleEffect::OnDisable() {
    // The base must still run, or the effect would stay in the scene's registry.
    Registered::OnDisable();
    _playing = false;
    _particles.clear();
}

void ParticleEffect::Emit() {
    // An even choice of height spreads directions evenly over the sphere; 180 degrees gives -1 to
    // 1.
    const float rise = _random.Range(std::cos(glm::radians(_settings.spread)), 1.0f);
    const float turn = _random.Range(0.0f, 2 * PI);
    const Vec3 outward(std::cos(turn), 0, std::sin(turn));
    const Vec3 direction = outward * std::sqrt(std::max(1 - rise * rise, 0.0f)) + UP * rise;
    _particles.push_back({.position = Object().Position() + outward * _random.Range(0.0f, _settings.radius),
                          .velocity = direction * _settings.speed * _random.Range(0.4f, 1.0f),
                          .lifetime = _settings.lifetime * _random.Range(0.6f, 1.0f)});
}

} // namespace engine
