#pragma once

#include "engine/math/Math.h"

#include <filesystem>
#include <vector>

// The two save files of the loose boxes. `Read` gives the entries that hold something of the catalogue; a pose that
// cannot be read comes as one that is not finite. `Write` deletes the file when the list is empty.
namespace game {

class PCComponentConfig;
class ProductData;

struct BoxProductState {
    engine::Vec3 BoxPosition{0};
    /// Euler angles.
    engine::Vec3 BoxRotation{0};
    const ProductData* Data = nullptr;
    /// From 1 to what a box holds.
    int ProductQuantity = 0;
};

struct BoxPcComponentState {
    engine::Vec3 BoxPosition{0};
    /// Euler angles.
    engine::Vec3 BoxRotation{0};
    const PCComponentConfig* Data = nullptr;
};

struct BoxProductStateList {
    std::vector<BoxProductState> boxStates;

    static BoxProductStateList Read(const std::filesystem::path& path,
                                    const std::vector<const ProductData*>& catalogue);
    void Write(const std::filesystem::path& path) const;
};

struct BoxPcComponentStateList {
    std::vector<BoxPcComponentState> boxStates;

    static BoxPcComponentStateList Read(const std::filesystem::path& path,
                                        const std::vector<const PCComponentConfig*>& catalogue);
    void Write(const std::filesystem::path& path) const;
};

} // namespace game
