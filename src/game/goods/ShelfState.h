#pragma once

#include <filesystem>
#include <vector>

namespace game {

class ProductData;

/// One shelf in the save file.
struct ShelfState {
    int ShelvIndex = 0;
    /// None for an empty shelf.
    const ProductData* Data = nullptr;
    int ProductQuantity = 0;
};

/// The shelves' save file.
struct ShelfStateList {
    std::vector<ShelfState> shelvesState;

    /// The file's sound entries: no index is negative, and each count is one that its product fits on a shelf.
    static ShelfStateList Read(const std::filesystem::path& path, const std::vector<const ProductData*>& catalogue);
    void Write(const std::filesystem::path& path) const;
};

} // namespace game
