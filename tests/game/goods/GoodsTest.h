/*
 * Gives the goods tests a launched club and shorthands for what a player does with boxes, shelves
 * and tables. Drop creates a box on the floor, CarryOpen picks it up and opens it, and Install and
 * BuildPc carry on from there to fill a table. ThrowAway ends such a chain. Stock goes round the
 * hand and writes a shelf's state directly. The helpers look their managers up anew at each call,
 * so they keep working after a test launches the game again.
 */
#pragma once

#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "engine/ui/Label.h"
#include "game/club/PCComponent.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/core/MoneyManager.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/ShelfContainer.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/MessageManager.h"
#include "tests/support/ClubTest.h"

#include <algorithm>

namespace support {

/// The club with its tutorial done, and short ways to put goods into the player's hand.
class GoodsTest : public ClubTest {
protected:
    /// Long enough for a box to reach the hand, or a product its shelf.
    static constexpr float FLIGHT = 0.6f;
    static constexpr engine::Vec3 FREE_FLOOR{2, 0, 3.5f};

    void SetUp() override { Launch(); }

    // Cola and Snack are the two ends of the catalogue. They are returned by reference, so tests
    // can compare their addresses with the productData of a container.
    static const game::ProductData& Cola() { return *content::AllProducts().front(); }
    static const game::ProductData& Snack() { return *content::AllProducts().back(); }
    static const game::PCComponentConfig& Model(game::ComponentType type, int stars = 1) {
        return content::ComponentOf(type, stars);
    }
    static bool Reported(std::string_view event) { return game::AnalyticsEventLogger::HasEventBeenLogged(event); }

    game::BoxController& Hand() { return The<game::BoxController>(); }
    game::ShelfContainer& Shelf(int index) { return *The<game::ProductsManager>().shelves.at(index); }
    // Tables are numbered from 1, shelves from 0; at() throws when the number is out of range.
    game::Table& Table(int number) { return *The<game::TableManager>()._tables.at(number - 1); }
    float Money() { return The<game::MoneyManager>().Money(); }
    std::vector<game::BoxBase*> LooseBoxes() { return The<game::BoxSaveSystem>().LooseBoxes(); }

    /// The latest toast; asking takes it away.
    std::string TakeToast() {
        engine::Label& label = *The<game::MessageManager>()._messageText;
        std::string text = label.Text();
        // Clearing the label lets a later call tell a new toast from an old one: an empty result
        // means nothing was said since.
        label.SetText("");
        return text;
    }
    static std::string Text(std::string_view key) { return game::LocalizationManager::GetTranslate(key); }

    game::BoxProducts& Drop(const game::ProductData& product, engine::Vec3 position = FREE_FLOOR) {
        game::BoxProducts& box = The<game::BoxCreator>().CreateBoxProduct(&product, position, engine::NO_ROTATION);
        // One frame passes before the caller gets to use the new box.
        Step();
        return box;
    }
    game::BoxPcComponent& Drop(const game::PCComponentConfig& model, engine::Vec3 position = FREE_FLOOR) {
        game::BoxPcComponent& box = The<game::BoxCreator>().CreateBoxPCComponent(&model, position, engine::NO_ROTATION);
        Step();
        return box;
    }

    /// The box is still on its way into the hand.
    template <class Asset>
    auto& CarryOpen(const Asset& asset) {
        // The type of the asset picks the Drop overload, and with it the type of box returned.
        auto& box = Drop(asset);
        box.Interact();
        Hand().Open();
        return box;
    }
    void ThrowAway() {
        // The box has to reach the hand before it can be thrown, and CarryOpen does not wait for
        // that.
        Wait(FLIGHT);
        Hand().Throw(true);
    }

    void Stock(game::ShelfContainer& shelf, const game::ProductData& product, int count) {
        // The shelf keeps the address, so the product must outlive it. The refresh and the counter
        // reset follow the two fields because they have to work from the new values.
        shelf.productData = &product;
        shelf.productQuantity = count;
        shelf.UpdateInformation();
        shelf.ResetPlacementCounter();
    }
    void Install(game::Table& table, const game::PCComponentConfig& model) {
        CarryOpen(model);
        table.Interact();
    }
    void BuildPc(game::Table& table, int stars = 1) {
        for (const game::ComponentType type : content::COMPONENT_TYPES) {
            // Types that are already installed are left alone, so a half-built PC can be
            // completed.
            if (!table.PC().GetConfigFromType(type)) {
                Install(table, Model(type, stars));
            }
        }
    }
    static game::PCComponent& Variant(game::Table& table, const game::PCComponentConfig& model) {
        const auto variants = table.Object().FindAllBelow<game::PCComponent>();
        // The match is by address and the result is dereferenced unchecked: the model must be one
        // of the table's variants.
        return **std::ranges::find(variants, &model, &game::PCComponent::ComponentConfig);
    }

    /// The file without the white space between its members.
    std::string ReadCompact(const std::string& name) {
        std::string compact;
        bool inString = false;
        for (const char character : folder.Read(name)) {
            // A quote flips the state before the test below, so {"a b": 1} becomes {"a b":1} and
            // the space inside the name survives.
            inString ^= character == '"';
            if (inString || !std::isspace(character)) {
                compact += character;
            }
        }
        return compact;
    }
};

} // namespace support
