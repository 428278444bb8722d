/*
 * Names a status by using it as an index, so the array follows the enum's order.
 */
#include "engine/device/Analytics.h"

#include <array>

namespace engine {

std::string_view NameOf(DependencyStatus status) {
    constexpr std::array NAMES{"Available", "Disabled", "Missing"};
    return NAMES[static_cast<std::size_t>(status)];
}

} // namespace engine
