/*
 * Tracks boxes through the spawn and destroy events, and turns them into two save files, one for
 * each kind of box. `SaveBoxes` rebuilds the state lists from the tracked boxes and writes both
 * files. `LoadBoxes` reads them, lets a `Placer` settle each pose and makes the boxes through
 * `BoxCreator`. The loaded boxes enter `_boxList` only through `OnBoxSpawn`, so `OnCreate` must
 * have subscribed before loading starts.
 */
#include "game/goods/BoxSaveSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "game/core/SaveManager.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/TrashCart.h"
#include "game/shop/OnlineShopManager.h"

#include <algorithm>

namespace game {

using engine::Vec3;

namespace {

/// Finds the boxes of one file their places: where they were saved, or else on the delivery spots in turn.
class Placer {
public:
    // Keeps a reference to the spots, so the list must outlive the placer.
    Placer(Vec3 worldMin, Vec3 worldMax, const OnlineShopManager::Spots& spots)
        : _worldMin(worldMin), _worldMax(worldMax), _spots(spots) {}

    std::pair<Vec3, engine::Quat> Place(Vec3 position, Vec3 euler) {
        // Clamping changes a position that lies outside the corners, so only one inside or on the
        // border equals its clamped self. With corners at -50 and 50, an x of 60 becomes 50 and
        // fails. The finite test catches poses that could not be read from the file.
        if (engine::IsFinite(position) && engine::IsFinite(euler) &&
            position == glm::clamp(position, _worldMin, _worldMax)) {
            return {position, engine::FromEuler(euler)};
        }
        // The counter picks the spot and then moves on: with three spots, four misplaced boxes get
        // spots 0, 1, 2 and 0 again. The list needs at least one spot, as its size is the divisor.
        const engine::SceneObject& spot = *_spots[_misplaced++ % _spots.size()];
        return {spot.Position(), spot.Rotation()};
    }

    /// One line for the file, however many of its boxes were out of place.
    void Report(std::string_view fileName) const {
        if (_misplaced == 1) {
            engine::Log::Warning("{}: a saved box has no place in the world, and is put on a delivery spot", fileName);
        } else if (_misplaced > 1) {
            engine::Log::Warning("{}: {} saved boxes have no place in the world, and are put on the delivery spots",
                                 fileName, _misplaced);
        }
    }

private:
    Vec3 _worldMin;
    Vec3 _worldMax;
    const OnlineShopManager::Spots& _spots;
    // Serves both as the turn among the spots and as the number in the report.
    std::size_t _misplaced = 0;
};

} // namespace

void BoxSaveSystem::Construct(BoxCreator& boxCreator, ProductsManager& productsManager,
                              OnlineShopManager& onlineShopManager) {
    _boxCreator = boxCreator;
    _productsManager = productsManager;
    _onlineShopManager = onlineShopManager;
}

void BoxSaveSystem::OnCreate() {
    SaveManager::OnSave.Add(this, &BoxSaveSystem::SaveBoxes);
    BoxCreator::OnBoxSpawn.Add(this, &BoxSaveSystem::AddBox);
    TrashCart::OnBoxDestroy.Add(this, &BoxSaveSystem::RemoveBox);
}

void BoxSaveSystem::OnDestroy() {
    // The events are static and can outlive this component, so its handlers must be taken off
    // here.
    SaveManager::OnSave.Remove(this);
    BoxCreator::OnBoxSpawn.Remove(this);
    TrashCart::OnBoxDestroy.Remove(this);
}

std::vector<BoxBase*> BoxSaveSystem::LooseBoxes() const {
    std::vector<BoxBase*> boxes;
    // An entry can be null when its box is gone, so that is tested before the box is asked
    // anything.
    std::ranges::copy_if(_boxList, std::back_inserter(boxes), [](BoxBase* box) { return box && !box->IsUsedUp(); });
    return boxes;
}

void BoxSaveSystem::AddBox(BoxBase& box) {
    // Drops the entries of vanished boxes, so that the list does not grow with every box ever
    // made.
    std::erase(_boxList, nullptr);
    // Compares by address, so a box that is announced twice is still saved once.
    if (std::ranges::find(_boxList, &box, &engine::Ref<BoxBase>::Get) == _boxList.end()) {
        _boxList.emplace_back(box);
    }
}

void BoxSaveSystem::RemoveBox(BoxBase& box) {
    std::erase(_boxList, &box);
}

std::filesystem::path BoxSaveSystem::GetSaveFilePath(std::string_view name) {
    return engine::DataFolder::PathOf(std::string(name) + ".json");
}

void BoxSaveSystem::SaveBoxes() {
    _boxProductStateList.clear();
    _boxPcCompoentnStateList.clear();
    for (const BoxBase* box : LooseBoxes()) {
        const Vec3 position = box->ReachablePosition();
        const Vec3 euler = box->Object().Euler();
        if (const auto* componentBox = dynamic_cast<const BoxPcComponent*>(box)) {
            _boxPcCompoentnStateList.push_back({position, euler, componentBox->PCComponentConfig});
        } else if (const auto* productBox = dynamic_cast<const BoxProducts*>(box)) {
            // `LooseBoxes` includes emptied boxes, but these are not written, as `Read` would
            // reject a quantity of 0 anyway.
            if (const Container& interior = *productBox->Contanier; interior.productQuantity > 0) {
                _boxProductStateList.push_back({position, euler, interior.productData, interior.productQuantity});
            }
        }
    }
    // Both files are written even when their list is empty. Otherwise the last boxes to be used up
    // would come back from the old file.
    BoxProductStateList{_boxProductStateList}.Write(GetSaveFilePath(BOX_PRODUCT_SAVE_FILE));
    BoxPcComponentStateList{_boxPcCompoentnStateList}.Write(GetSaveFilePath(BOX_PC_COMPONENT_SAVE_FILE));
}

void BoxSaveSystem::LoadBoxes() {
    LoadProductBoxes();
    LoadPcComponentBoxes();
}

void BoxSaveSystem::LoadProductBoxes() {
    const auto saved =
        BoxProductStateList::Read(GetSaveFilePath(BOX_PRODUCT_SAVE_FILE), _productsManager->AllProductsData());
    // A placer for each file starts its turn at the first spot of that kind and counts only that
    // file's boxes.
    Placer placer(_worldMin, _worldMax, _onlineShopManager->_boxProductSpawnPosition);
    for (const BoxProductState& state : saved.boxStates) {
        const auto [position, rotation] = placer.Place(state.BoxPosition, state.BoxRotation);
        const BoxProducts& box = _boxCreator->CreateBoxProduct(state.Data, position, rotation);
        // `CreateBoxProduct` has just set the count of a full box, so the saved one must come
        // after it. With a capacity of 12 and 5 saved, the count goes from 12 to 5, and
        // `UpdateInformation` then builds five products.
        box.Contanier->productQuantity = state.ProductQuantity;
    }
    placer.Report(GetSaveFilePath(BOX_PRODUCT_SAVE_FILE).filename().string());
}

void BoxSaveSystem::LoadPcComponentBoxes() {
    const auto saved =
        BoxPcComponentStateList::Read(GetSaveFilePath(BOX_PC_COMPONENT_SAVE_FILE), _onlineShopManager->_allPcConfigs);
    Placer placer(_worldMin, _worldMax, _onlineShopManager->_boxPcComponentSpawnPosition);
    for (const BoxPcComponentState& state : saved.boxStates) {
        const auto [position, rotation] = placer.Place(state.BoxPosition, state.BoxRotation);
        // Nothing needs restoring afterwards, since the config is the whole content of such a box.
        _boxCreator->CreateBoxPCComponent(state.Data, position, rotation);
    }
    placer.Report(GetSaveFilePath(BOX_PC_COMPONENT_SAVE_FILE).filename().string());
}

} // namespace game
