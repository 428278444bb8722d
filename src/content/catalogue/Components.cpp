/*
 * Holds the table of PC components and turns it into the configs that the game reads. On the first
 * call of `AllComponents`, `Describe` makes a config from each row, deriving its text keys from
 * the row's name and its picture, icon and template from type and stars. The `Catalogue` then owns
 * them for the rest of the program. `ComponentOf` searches that same list.
 */
#include "content/catalogue/Components.h"

#include "content/catalogue/Catalogue.h"
#include "content/templates/ComponentLooks.h"

#include <algorithm>

namespace content {

using game::ComponentType;
using game::PCComponentConfig;
using enum PCComponentConfig::ComponentType;

namespace {

// The reviewer is a piece of a text key, not a name to show as it stands.
struct Review {
    const char* reviewer;
    int stars;
};

// One row of the table. The ids follow a pattern: the hundreds give the type and the last digit
// the stars, so 1304 is the keyboard with 4 stars. Nothing here computes them, so a new row has to
// keep to it by hand.
struct Entry {
    int id;
    const char* name;
    ComponentType type;
    int stars;
    float price;
    float hourlyRate;
    Review first;
    Review second;
};

// A whole PC costs 52, 130, 320, 750 and 1700 dollars and earns 8, 14, 23, 36 and 55 an hour. In a busy club a table
// is in use about a third of the time, so a star pays for itself in 40 minutes at first and in 150 at the top.
constexpr Entry ENTRIES[] = {
    {1101, "Squint", Monitor, 1, 12, 2.0f, {"Gran", 4}, {"Cat", 1}},
    {1102, "Plainview", Monitor, 2, 30, 3.5f, {"Clerk", 3}, {"Noob", 3}},
    {1103, "Vivora", Monitor, 3, 75, 5.8f, {"Cat", 4}, {"Lag", 3}},
    {1104, "Arcwave", Monitor, 4, 180, 9.0f, {"Owl", 5}, {"Dad", 4}},
    {1105, "Panorix", Monitor, 5, 420, 14.0f, {"Champ", 5}, {"Owl", 5}},

    {1201, "Beigebox", Case, 1, 18, 2.8f, {"Gran", 3}, {"Lag", 1}},
    {1202, "Workmule", Case, 2, 45, 4.9f, {"Clerk", 4}, {"Noob", 2}},
    {1203, "Breezer", Case, 3, 115, 8.2f, {"Cat", 4}, {"Dad", 4}},
    {1204, "Frostbay", Case, 4, 270, 13.0f, {"Owl", 4}, {"Lag", 5}},
    {1205, "Novacore", Case, 5, 620, 20.0f, {"Champ", 5}, {"Gran", 5}},

    {1301, "Clacko", Keyboard, 1, 6, 0.9f, {"Clerk", 2}, {"Lag", 3}},
    {1302, "Slimtype", Keyboard, 2, 15, 1.6f, {"Owl", 4}, {"Gran", 3}},
    {1303, "Tapstorm", Keyboard, 3, 35, 2.5f, {"Dad", 4}, {"Noob", 4}},
    {1304, "Lumikey", Keyboard, 4, 80, 3.9f, {"Owl", 5}, {"Clerk", 4}},
    {1305, "Prismatype", Keyboard, 5, 170, 5.7f, {"Champ", 5}, {"Cat", 5}},

    {1401, "Rollie", Mouse, 1, 4, 0.7f, {"Lag", 1}, {"Gran", 4}},
    {1402, "Clicklet", Mouse, 2, 10, 1.2f, {"Dad", 4}, {"Noob", 3}},
    {1403, "Dartail", Mouse, 3, 25, 1.9f, {"Cat", 4}, {"Clerk", 3}},
    {1404, "Zipfang", Mouse, 4, 55, 2.8f, {"Owl", 5}, {"Gran", 4}},
    {1405, "Cometail", Mouse, 5, 120, 4.2f, {"Champ", 5}, {"Noob", 5}},

    {1501, "Creaky", Chair, 1, 12, 1.6f, {"Gran", 2}, {"Dad", 2}},
    {1502, "Swivelo", Chair, 2, 30, 2.8f, {"Clerk", 3}, {"Cat", 4}},
    {1503, "Pitstop", Chair, 3, 70, 4.6f, {"Dad", 4}, {"Noob", 3}},
    {1504, "Bossback", Chair, 4, 165, 7.3f, {"Owl", 5}, {"Clerk", 4}},
    {1505, "Throneon", Chair, 5, 370, 11.1f, {"Champ", 5}, {"Lag", 5}},
};

// The name is the root of every text key of the model, so each row needs a name, a description and
// two reviews in the texts.
PCComponentConfig Describe(const Entry& entry) {
    // For the first review of "Squint" this gives the keys "Text_ReviewerGran_Key" and
    // "Text_SquintReview1_Key", with 4 stars.
    const auto review = [&](const Review& by, const char* text) {
        return game::ReviewInfo{TextKey("Reviewer", by.reviewer), TextKey(entry.name, text), by.stars};
    };

    PCComponentConfig model;
    model.instanceID = entry.id;
    model.name = entry.name;
    model._name = TextKey(entry.name, "Name");
    model._descriptionKey = TextKey(entry.name, "Description");
    model._price = entry.price;
    model._hourlyRate = entry.hourlyRate;
    model._stars = entry.stars;
    model._componentType = entry.type;
    model._icon = ComponentPicture(entry.type, entry.stars);
    model._iconType = ComponentTypeIcon(entry.type);
    model._template = UnboxedComponent(entry.type, entry.stars);
    model._review = {review(entry.first, "Review1"), review(entry.second, "Review2")};
    return model;
}

} // namespace

// The list keeps the order of `ENTRIES`, so the rows must stay sorted by type and then by stars.
const std::vector<const PCComponentConfig*>& AllComponents() {
    static const auto CATALOGUE = Catalogue<PCComponentConfig>(ENTRIES, Describe);
    return CATALOGUE.All();
}

// A linear search, in which `(Mouse, 3)` finds "Dartail". The pair must exist in the table: the
// two stars unwrap first the iterator and then the pointer, with no result for a miss.
const PCComponentConfig& ComponentOf(ComponentType type, int stars) {
    return **std::ranges::find_if(AllComponents(), [&](const PCComponentConfig* model) {
        return model->componentType() == type && model->Stars() == stars;
    });
}

engine::Sprite ComponentTypeIcon(ComponentType type) {
    // Indexed by the enumerator's value, so the symbols must stand in the order of the
    // enumeration, one for each type.
    constexpr const char* SYMBOLS[] = {"desktop_windows", "dns", "keyboard", "mouse", "event_seat"};
    return engine::Sprite::Symbol(SYMBOLS[static_cast<int>(type)]);
}

} // namespace content
