/*
 * Asks SDL for the per-user folder and returns it as a path of its own, since SDL's string is
 * freed on return.
 */
#include "engine/storage/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::filesystem::path DataFolder::DefaultPath() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "lan-lounge"), SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("There is no folder to keep the saved game in: {}", SDL_GetError()));
    }
    return path.get();
}

} // namespace engine
