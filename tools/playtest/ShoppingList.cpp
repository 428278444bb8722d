/*
 * Works out from the state of the club what to buy next, without buying anything. The three lists
 * share the rule that what already waits in a box is not bought again, and each can be paid for in
 * full with the money at hand. `NextTable` links them: it chooses the table that `ForNextTable`
 * completes, and holds `ForUpgrade` back while any shown table lacks a part.
 */
#include "playtest/ShoppingList.h"

#include "content/catalogue/Components.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using namespace game;

/// Dollars kept back for a table or a restock when buying what can wait.
constexpr float RESERVE = 20;

long BoxesOf(const Club& club, ComponentType type, int leastStars) {
    return std::ranges::count_if(club.Boxes(), [&](const BoxBase* box) {
        const PCComponentConfig* component = ComponentIn(box);
        return component && component->componentType() == type && component->Stars() >= leastStars;
    });
}

bool IsInStock(const Club& club, const ProductData* product) {
    return club.ShelfWith(product) || std::ranges::any_of(club.Boxes(), [&](const BoxBase* box) {
               return ProductsIn(box) && ProductsIn(box)->productData == product;
           });
}

} // namespace

ShoppingList ShoppingList::ForNextTable(const Club& club) {
    ShoppingList list;
    const Table* table = NextTable(club);
    float price = 0;
    for (const ComponentType type : content::COMPONENT_TYPES) {
        if (table && StarsIn(*table, type) == 0 && BoxesOf(club, type, 1) == 0) {
            price += list.components.emplace_back(&content::ComponentOf(type, 1))->Price();
        }
    }
    // All or nothing: if parts for 30 and 50 are missing and there is 70, the list is empty. No
    // RESERVE is kept, as this is the table it is saved for.
    return price <= club.money.Money() ? list : ShoppingList{};
}

ShoppingList ShoppingList::ForShelves(const Club& club) {
    ShoppingList list;
    float left = club.money.Money() - RESERVE;
    for (const ProductData* product : club.products.AllProductsData()) {
        // Goes through the products in their own order and passes over what is too dear. With 100,
        // 80 can be spent: of boxes at 50, 40 and 30, the first and the third are taken.
        if (!IsInStock(club, product) && product->BoxPrice() <= left && list.products.size() < 2) {
            left -= list.products.emplace_back(product)->BoxPrice();
        }
    }
    return list;
}

ShoppingList ShoppingList::ForUpgrade(const Club& club) {
    constexpr int MOST_STARS = 5;
    ShoppingList list;
    const std::vector<Table*> tables = club.ShownTables();
    if (NextTable(club)) {
        return list;
    }
    float left = club.money.Money() - RESERVE;
    for (const ComponentType type : content::COMPONENT_TYPES) {
        // One star above the weakest table: with 2 and 4 stars installed, 3 is wanted. With 5
        // everywhere this gives 6, and the test of MOST_STARS comes first so that no such
        // component is looked up.
        const int stars =
            1 +
            StarsIn(*std::ranges::min(tables, {}, [type](const Table* table) { return StarsIn(*table, type); }), type);
        if (stars <= MOST_STARS && BoxesOf(club, type, stars) == 0 &&
            content::ComponentOf(type, stars).Price() <= left) {
            left -= list.components.emplace_back(&content::ComponentOf(type, stars))->Price();
        }
    }
    return list;
}

// Adds up the one-star prices of each table's empty slots. A sum of 0 means that nothing is
// missing, and of equal sums the first table wins. Parts that wait in boxes are not deducted.
const Table* NextTable(const Club& club) {
    const Table* next = nullptr;
    float lowestPrice = INFINITY;
    for (const Table* table : club.ShownTables()) {
        float price = 0;
        for (const ComponentType type : content::COMPONENT_TYPES) {
            price += StarsIn(*table, type) == 0 ? content::ComponentOf(type, 1).Price() : 0;
        }
        if (price > 0 && price < lowestPrice) {
            next = table;
            lowestPrice = price;
        }
    }
    return next;
}

int StarsIn(const Table& table, ComponentType type) {
    const PCComponentConfig* installed = table.PC().GetConfigFromType(type);
    return installed ? installed->Stars() : 0;
}

} // namespace playtest
