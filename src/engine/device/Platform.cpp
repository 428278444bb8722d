#include "engine/device/Platform.h"

#include <SDL_platform.h>
#include <string_view>

namespace engine {

bool IsIPhone() {
    return std::string_view(SDL_GetPlatform()) == "iOS";
}

} // namespace engine
