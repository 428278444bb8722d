/*
 * Gives each layer name a lasting index and combines such indices into bit masks.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

int LayerNamed(std::string_view name) {
    // The order must match DEFAULT_LAYER and ON_HAND_LAYER.
    static std::vector<std::string> names{"Default", "OnHand"};
    // For an unknown name this is the list's size, the very index it gets when appended.
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) {
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask.bits |= 1U << LayerNamed(name);
    }
    return mask;
}

} // namespace engine
