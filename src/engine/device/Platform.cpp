#include "engine/device/Platform.h"

#include <SDL_platform.h>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

bool IsIPhone() {
    return std::string_view(SDL_GetPlatform()) == "iOS";
}

void ShareHeaps() {
#ifdef __GLIBC__
    // Four are enough that the composing cores seldom wait for one another's allocations.
    constexpr int HEAPS = 4;
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

} // namespace engine
