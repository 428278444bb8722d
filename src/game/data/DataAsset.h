#pragma once

#include <string>
#include <vector>

namespace game {

/// A record of the catalogue: shared by all that use it, and never changed while the game runs.
struct DataAsset {
    /// What a save file holds in place of an asset when there is none.
    static constexpr int NO_ID = 0;

    /// Names the asset in save files, so it is unique and never changed or reused.
    int instanceID = NO_ID;
    /// For the log and for object names; the player never reads it.
    std::string name;
};

/// The asset of the catalogue with that id, or none.
template <class Asset>
const Asset* FindAsset(const std::vector<const Asset*>& catalogue, int instanceID) {
    for (const Asset* asset : catalogue) {
        if (asset->instanceID == instanceID) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace game
