#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int DEFAULT_LAYER = 0;
/// What is on this layer is drawn over the world.
inline constexpr int ON_HAND_LAYER = 1;

/// The index of a layer. "Default" and "OnHand" are the engine's; any other name takes the next free index.
int LayerNamed(std::string_view name);

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
};

} // namespace engine
