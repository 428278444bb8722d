#include "game/goods/BoxSaveSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/core/SaveManager.h"
#include "game/data/AssetReference.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/TrashCart.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

using engine::Json;
using engine::Member;
using engine::Vec3;

namespace {

Json ToJson(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

/// A member that is missing or no number makes the vector not finite.
Vec3 ToVector(const Json& json) {
    const auto axis = [&](std::string_view name) { return engine::AsFloat(Member(json, name)).value_or(NAN); };
    return {axis("x"), axis("y"), axis("z")};
}

Json BoxState(const BoxBase& box, const DataAsset* data) {
    return {{"BoxPosition", ToJson(box.Object().Position())},
            {"BoxRotation", ToJson(box.Object().Euler())},
            {"Data", AssetReference(data)}};
}

void WriteStates(std::string_view name, const Json& boxStates) {
    const std::filesystem::path path = BoxSaveSystem::GetSaveFilePath(name);
    if (boxStates.empty()) {
        engine::RemoveFile(path);
    } else {
        engine::WriteJsonFile(path, {{"boxStates", boxStates}}, engine::JsonStyle::Indented);
    }
}

void ReadStates(std::string_view name, const std::function<void(const Json& state)>& restore) {
    engine::ReadJsonFile(BoxSaveSystem::GetSaveFilePath(name), [&](const Json& root) {
        std::ranges::for_each(engine::ArrayMember(root, "boxStates"), restore);
    });
}

/// Finds the boxes of one file their places: where they were saved, or else on the delivery spots in turn.
class PoseReader {
public:
    PoseReader(Vec3 worldMin, Vec3 worldMax, const OnlineShopManager::Spots& spots)
        : _worldMin(worldMin), _worldMax(worldMax), _spots(spots) {}

    std::pair<Vec3, engine::Quat> Read(const Json& state) {
        const Vec3 position = ToVector(Member(state, "BoxPosition"));
        const Vec3 euler = ToVector(Member(state, "BoxRotation"));
        if (engine::IsFinite(position) && engine::IsFinite(euler) &&
            position == glm::clamp(position, _worldMin, _worldMax)) {
            return {position, engine::FromEuler(euler)};
        }
        engine::Log::Warning("A saved box has no place in the world, and is put on a delivery spot");
        const engine::SceneObject& spot = *_spots[_misplaced++ % _spots.size()];
        return {spot.Position(), spot.Rotation()};
    }

private:
    Vec3 _worldMin;
    Vec3 _worldMax;
    const OnlineShopManager::Spots& _spots;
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
    SaveManager::OnSave.Remove(this);
    BoxCreator::OnBoxSpawn.Remove(this);
    TrashCart::OnBoxDestroy.Remove(this);
}

std::vector<BoxBase*> BoxSaveSystem::LooseBoxes() const {
    std::vector<BoxBase*> boxes;
    std::ranges::copy_if(_boxList, std::back_inserter(boxes), [](BoxBase* box) { return box && !box->IsUsedUp(); });
    return boxes;
}

void BoxSaveSystem::AddBox(BoxBase& box) {
    std::erase(_boxList, nullptr);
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

void BoxSaveSystem::SaveBoxes() const {
    Json productStates = Json::array();
    Json pcComponentStates = Json::array();
    for (const BoxBase* box : LooseBoxes()) {
        if (const auto* componentBox = dynamic_cast<const BoxPcComponent*>(box)) {
            pcComponentStates.push_back(BoxState(*box, componentBox->PCComponentConfig));
        } else if (const auto* productBox = dynamic_cast<const BoxProducts*>(box)) {
            const Container& interior = *productBox->Contanier;
            if (interior.productQuantity > 0) {
                productStates.push_back(BoxState(*box, interior.productData));
                productStates.back()["ProductQuantity"] = interior.productQuantity;
            }
        }
    }
    WriteStates(BOX_PRODUCT_SAVE_FILE, productStates);
    WriteStates(BOX_PC_COMPONENT_SAVE_FILE, pcComponentStates);
}

void BoxSaveSystem::LoadBoxes() {
    LoadProductBoxes();
    LoadPcComponentBoxes();
}

void BoxSaveSystem::LoadProductBoxes() {
    PoseReader poses(_worldMin, _worldMax, _onlineShopManager->_boxProductSpawnPosition);
    ReadStates(BOX_PRODUCT_SAVE_FILE, [&](const Json& state) {
        const ProductData* product = ReferencedAsset(Member(state, "Data"), _productsManager->AllProductsData());
        const int quantity = engine::AsInt(Member(state, "ProductQuantity")).value_or(0);
        // A box that counts no products would fill itself like a new one.
        if (!product || quantity <= 0) {
            engine::Log::Warning("{}: skipped a box that holds no known product", BOX_PRODUCT_SAVE_FILE);
            return;
        }
        const auto [position, rotation] = poses.Read(state);
        BoxProducts& box = _boxCreator->CreateBoxProduct(product, position, rotation);
        box.Contanier->productQuantity = std::min(quantity, product->Capacity(ContainerType::Box));
    });
}

void BoxSaveSystem::LoadPcComponentBoxes() {
    PoseReader poses(_worldMin, _worldMax, _onlineShopManager->_boxPcComponentSpawnPosition);
    ReadStates(BOX_PC_COMPONENT_SAVE_FILE, [&](const Json& state) {
        const PCComponentConfig* config = ReferencedAsset(Member(state, "Data"), _onlineShopManager->_allPcConfigs);
        if (!config) {
            engine::Log::Warning("{}: skipped a box that holds no known component", BOX_PC_COMPONENT_SAVE_FILE);
            return;
        }
        const auto [position, rotation] = poses.Read(state);
        _boxCreator->CreateBoxPCComponent(config, position, rotation);
    });
}

} // namespace game
