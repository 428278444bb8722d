#pragma once

#include "engine/storage/Json.h"
#include "game/data/DataAsset.h"

#include <algorithm>
#include <vector>

// How the save files name an asset. Include it in source files only, like the JSON it is made of.
namespace game {

inline engine::Json AssetReference(const DataAsset* asset) {
    return {{"instanceID", asset ? asset->instanceID : DataAsset::NO_ID}};
}

/// None when the reference is damaged or names nothing in the catalogue.
template <class Asset>
const Asset* ReferencedAsset(const engine::Json& reference, const std::vector<const Asset*>& catalogue) {
    const std::optional<int> instanceID = engine::AsInt(engine::Member(reference, "instanceID"));
    const auto asset = std::ranges::find(catalogue, instanceID.value_or(DataAsset::NO_ID), &DataAsset::instanceID);
    return asset != catalogue.end() ? *asset : nullptr;
}

} // namespace game
