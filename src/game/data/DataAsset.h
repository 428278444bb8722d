#pragma once

#include <string>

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

} // namespace game
