#include "engine/device/Analytics.h"

namespace engine {

std::string_view NameOf(DependencyStatus status) {
    constexpr std::array NAMES{"Available", "Disabled", "Missing"};
    return NAMES[static_cast<std::size_t>(status)];
}

} // namespace engine
