/*
 * Builds the report that describes the game at one moment, from the clock and the money to the
 * customers. Small functions describe one object each, and Each() applies them to the lists that
 * Club and the UI queries give. NamedObjects() hands out names for things in the world, and the
 * target, the hand and the boxes are reported under the same names, so that a reader can match
 * them up. The numbers in those names depend on what is active at that moment, so they may differ
 * in the next report.
 */
#include "playtest/GameState.h"

#include "content/world/TutorialHints.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiQueries.h"
#include "game/tutorial/TutorialStep.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

Report ToReport(Vec3 position) {
    return {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

Report NameOf(const DataAsset* asset) {
    // Null becomes an empty Report, so the key stays in the answer without a value.
    return asset ? Report(asset->name) : Report();
}

template <class List, class Describe>
Report Each(const List& list, Describe describe) {
    // Starts as an array, so that an empty list is reported as an empty array and not as a missing
    // value.
    Report described = Report::array();
    for (const auto& one : list) {
        described.push_back(describe(one));
    }
    return described;
}

Report DescribeControl(const SceneObject* control) {
    const Area area = control->Get<Rectangle>().ScreenBounds();
    // The rect is x, y, width and height: an area from (10, 20) to (110, 60) gives 10, 20, 100,
    // 40.
    return {{"name", control->Name()},
            {"rect", {Rounded(area.min.x), Rounded(area.min.y), Rounded(area.Size().x), Rounded(area.Size().y)}}};
}

Report DescribeTable(const Table* table) {
    return {{"number", table->TableNumber()},
            {"working", table->PC().IsWorking()},
            {"occupied", table->IsOccupied},
            {"dirty", table->HasGarbage()},
            {"rate", Rounded(table->PC().TotalHourlyRate())}};
}

Report DescribeShelf(const ShelfContainer* shelf) {
    return {{"product", NameOf(shelf->productData)}, {"count", shelf->productQuantity}};
}

Report DescribeCustomer(const CustomerNPC* customer) {
    // This is the customer's own name, without the number that NamedObjects() may add.
    return {{"name", customer->Name()},
            {"state", StateOf(*customer)},
            {"position", ToReport(customer->Object().Position())}};
}

/// Where the tip of the tutorial's arrow is, while one shows.
Report MarkerOf(const TutorialManager& tutorial) {
    const SceneObject* arrow = content::ShownArrow(tutorial.Object());
    return arrow ? ToReport(arrow->Position()) : Report();
}

} // namespace

std::vector<std::pair<std::string, const SceneObject*>> NamedObjects(const Club& club) {
    std::vector<std::pair<std::string, const SceneObject*>> named;
    std::map<std::string, int> uses;
    for (const Component* component : club.scene.FindAll<Component>()) {
        const SceneObject& object = component->Object();
        if (object.IsActive() &&
            (dynamic_cast<const IInteractable*>(component) || dynamic_cast<const Garbage*>(component))) {
            // The first object of a name keeps it bare and the next ones are counted: three called
            // Box become Box, Box #2 and Box #3. Inactive objects take no number, so the later
            // ones move up when one vanishes.
            const int use = ++uses[object.Name()];
            named.emplace_back(use == 1 ? object.Name() : fmt::format("{} #{}", object.Name(), use), &object);
        }
    }
    return named;
}

Report StateOfGame(const Club& club, const Pilot& pilot) {
    // Taken once, so that all names in this report come from the same numbering.
    const auto objects = NamedObjects(club);
    const auto nameOf = [&](const Component* component) {
        // A listed object gives its numbered name, an unlisted one its plain name, and null an
        // empty report. The test for null inside the search keeps it from being dereferenced.
        const auto found = std::ranges::find_if(
            objects, [&](const auto& named) { return component && named.second == &component->Object(); });
        return found != objects.end() ? Report(found->first)
               : component            ? Report(component->Object().Name())
                                      : Report();
    };
    const auto describeBox = [&](const BoxBase* box) -> Report {
        // A box without products is described as a component box with a count of 1. If it is not
        // one of those either, its content stays empty.
        const Container* products = ProductsIn(box);
        return {{"name", nameOf(box)},
                {"content", products ? NameOf(products->productData) : NameOf(ComponentIn(box))},
                {"count", products ? products->productQuantity : 1},
                {"position", ToReport(box->Object().Position())}};
    };
    const TutorialStep* step = club.tutorial.CurrentStep();
    // The target is an interface, so it is cast across to Component to reach its object; null
    // stays null and is reported as empty. A box in the hand is named in preference to a tool.
    // View() has the pitch in x and the yaw in y.
    return {
        {"time", Rounded(Time::Now())},
        {"money", Rounded(club.money.Money())},
        {"tutorial_completed", TutorialManager::IsTutorialCompleted},
        {"tutorial_step", step ? Report(step->TypeName()) : Report()},
        {"player",
         {{"position", ToReport(pilot.Position())},
          {"yaw", Rounded(pilot.View().y)},
          {"pitch", Rounded(pilot.View().x)}}},
        {"target", nameOf(dynamic_cast<const Component*>(club.interaction.CurrentInteractable.Get()))},
        {"hand", club.hand.HasBox() ? nameOf(club.hand.Box()) : nameOf(club.ToolInHand())},
        {"marker", MarkerOf(club.tutorial)},
        {"objects", Each(objects, [](const auto& named) { return named.first; })},
        {"buttons", Each(ReachableControls(club.scene), DescribeControl)},
        {"texts", VisibleTexts(club.scene)},
        {"tables", Each(club.ShownTables(), DescribeTable)},
        {"shelves", Each(club.products.shelves, DescribeShelf)},
        {"boxes", Each(club.Boxes(), describeBox)},
        {"customers", Each(club.Customers(), DescribeCustomer)},
    };
}

} // namespace playtest
