#pragma once

#include "playtest/Club.h"

namespace playtest {

/// What is worth buying now and can be paid for.
struct ShoppingList {
    /// The one-star components that the next table lacks.
    static ShoppingList ForNextTable(const Club& club);
    /// A box of each product that has run out.
    static ShoppingList ForShelves(const Club& club);
    /// Once every table works: a star more for the weakest of each kind of component.
    static ShoppingList ForUpgrade(const Club& club);

    bool IsEmpty() const { return components.empty() && products.empty(); }

    std::vector<const game::PCComponentConfig*> components;
    std::vector<const game::ProductData*> products;
};

/// The shown table that is the cheapest to get working; none if they all work.
const game::Table* NextTable(const Club& club);
/// 0 for an empty slot.
int StarsIn(const game::Table& table, game::ComponentType type);

} // namespace playtest
