/*
 * Looks up the game's managers, panels and tools once in a scene and answers the questions that
 * the rest of the tool asks about them. The constructor binds the references and takes the lists
 * of stands, customers, litter and placed boxes. The queries filter those lists anew on each call,
 * so an answer holds only for the moment it was asked. Customers() is the base of WaitingIn() and
 * Runaway(), and StateOf() gives the name that both compare. The free functions at the end tell by
 * dynamic type what a box holds.
 */
#include "playtest/Club.h"

#include "game/customers/StateBase.h"
#include "game/goods/BoxContainer.h"

#include <algorithm>

namespace playtest {
namespace {

template <class T>
T& The(engine::Scene& scene) {
    // Expects the scene to hold a T: there is no branch for a missing one, and Club keeps plain
    // references that cannot be empty.
    return *engine::Ref<T>(scene.Find<T>());
}

} // namespace

using namespace game;

Club::Club(engine::Scene& scene)
    : scene(scene), player(The<PlayerController>(scene)), interaction(The<InteractController>(scene)),
      buttons(The<UIButtonsManager>(scene)), hand(The<BoxController>(scene)), money(The<MoneyManager>(scene)),
      tables(The<TableManager>(scene)), products(The<ProductsManager>(scene)), boxSaves(The<BoxSaveSystem>(scene)),
      cart(The<TrashCart>(scene)), admin(The<AdminPC>(scene)), shop(The<OnlineShopManager>(scene)),
      shopWindow(The<OnlineShopView>(scene)), sale(The<SellView>(scene)), reservation(The<ClientReservationUI>(scene)),
      checkout(The<CheckoutManager>(scene)), terminal(The<CardPaymaentPanel>(scene)),
      drawer(The<CashPaymentPanel>(scene)), tutorial(The<TutorialManager>(scene)), bat(The<BatController>(scene)),
      broom(The<BroomController>(scene)), stands(scene.FindAll<InstrumentHolder>()),
      allCustomers(scene.FindAll<CustomerNPC>()), litter(scene.FindAll<Garbage>()) {
    // Boxes that the save system already lists are left out, so that Boxes() does not name them
    // twice.
    const std::vector<BoxBase*> tracked = boxSaves.LooseBoxes();
    for (BoxBase* box : scene.FindAll<BoxBase>()) {
        if (std::ranges::count(tracked, box) == 0) {
            placedBoxes.emplace_back(box);
        }
    }
}

std::vector<BoxBase*> Club::Boxes() const {
    std::vector<BoxBase*> boxes = boxSaves.LooseBoxes();
    for (BoxBase* box : placedBoxes) {
        // The Ref may have become null since the constructor ran, so that test has to come first.
        if (box && box->Object().IsActive() && !box->IsUsedUp()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

std::vector<Table*> Club::ShownTables() const {
    std::vector<Table*> shown;
    std::ranges::copy_if(tables._tables, std::back_inserter(shown),
                         [](Table* table) { return table->Object().IsActive(); });
    return shown;
}

std::vector<CustomerNPC*> Club::Customers() const {
    std::vector<CustomerNPC*> about;
    std::ranges::copy_if(allCustomers, std::back_inserter(about), [](CustomerNPC* customer) {
        // A disabled customer is left out unless it is dead, which keeps the fallen in the list.
        return customer->Object().IsActive() && customer->CurrentState() &&
               (customer->IsEnabled() || customer->IsDead());
    });
    return about;
}

CustomerNPC* Club::WaitingIn(std::string_view state) const {
    for (CustomerNPC* customer : Customers()) {
        if (customer->CanInteract() && StateOf(*customer) == state) {
            return customer;
        }
    }
    return nullptr;
}

CustomerNPC* Club::Runaway() const {
    for (CustomerNPC* customer : Customers()) {
        // Customers() includes the dead, so a fallen one must be ruled out before its state
        // counts.
        if (!customer->IsDead() && StateOf(*customer) == "EvadeState") {
            return customer;
        }
    }
    return nullptr;
}

HandInstrumentControllerBase* Club::ToolInHand() const {
    const auto& held = player.HandInstrumentParent().Children();
    return held.empty() ? nullptr : held.front()->Find<HandInstrumentControllerBase>();
}

InstrumentHolder& Club::StandOf(const HandInstrumentControllerBase& tool) const {
    // The tool must be the _instrument of one of the stands, because the search result is
    // dereferenced directly.
    return **std::ranges::find_if(stands, [&](InstrumentHolder* stand) { return stand->_instrument == &tool; });
}

ShelfContainer* Club::ShelfWith(const ProductData* product) const {
    for (ShelfContainer* shelf : products.shelves) {
        // Products are compared by address. The quantity is not looked at, so a shelf can match
        // with a count of 0.
        if (shelf->productData == product) {
            return shelf;
        }
    }
    return nullptr;
}

std::string_view StateOf(const CustomerNPC& customer) {
    return customer.CurrentState() ? customer.CurrentState()->TypeName() : "";
}

const PCComponentConfig* ComponentIn(const BoxBase* box) {
    const auto* componentBox = dynamic_cast<const BoxPcComponent*>(box);
    return componentBox ? componentBox->PCComponentConfig : nullptr;
}

const Container* ProductsIn(const BoxBase* box) {
    // A null box stays null through the cast. Hands::Shelve() relies on that, as it asks for the
    // products before it tests whether the hand still has a box.
    const auto* productBox = dynamic_cast<const BoxProducts*>(box);
    return productBox ? productBox->Contanier.Get() : nullptr;
}

} // namespace playtest
