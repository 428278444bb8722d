/*
 * Keeps its own balance and its own counts of components and products, and compares them with the
 * game's. The opening figures come from the club; from then on handlers move them as things are
 * bought, trashed, sold, paid for or delivered. Each check first books what is found by looking
 * rather than by an event, caught customers and newly shown tables, and only then compares. The
 * two sides may change at different moments, so a difference counts only when it persists. Money
 * is held in whole cents, which keeps long sums exact.
 */
#include "playtest/Ledger.h"

#include "engine/scene/Time.h"
#include "game/club/PCComponent.h"
#include "game/customers/PaymentState.h"
#include "game/customers/PlayGameState.h"
#include "playtest/Failure.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using namespace game;

/// A payment is credited a second after it succeeds.
constexpr int FRAMES_TO_SETTLE = 75;
/// Game seconds after the last product was sent to a shelf, or landed there, by which all have landed: a jump takes
/// half a second.
constexpr float LONGEST_FLIGHT = 2;

// Rounds because many prices have no exact float: 0.29f times 100 is just under 29, and cutting it
// off would give 28.
long Cents(float dollars) {
    return std::lround(double{dollars} * 100);
}

// The customer must have a table. Rates of 1.2 and 0.8 make 12 + 8 = 20 tenths an hour; 90 minutes
// of that is 30 tenths, or 300 cents, and a product at 2.50 brings the bill to 550.
long BillInCents(const CustomerNPC& customer) {
    long rateInTenths = 0;
    for (const PC::Slot& slot : customer.Table->PC().Components()) {
        rateInTenths += slot.installed ? std::lround(slot.installed->HourlyRate() * 10) : 0;
    }
    // In single precision, as the price list has it.
    const float timeInTenths = float(customer.GameTimeInMinutes) / 60 * (float(rateInTenths) / 10) * 10;
    // In the default rounding mode lrint takes a tie to the even number: 15 minutes at 1.0 an hour
    // is 2.5 tenths, which becomes 2, so 20 cents.
    return 10 * std::lrint(timeInTenths) +
           (customer.RequestProduct ? Cents(customer.RequestProduct->GetSellingPrice()) : 0);
}

int InstalledCount(const Table& table) {
    return static_cast<int>(
        std::ranges::count_if(table.PC().Components(), [](const PC::Slot& slot) { return slot.installed != nullptr; }));
}

} // namespace

// The tables already shown are part of the opening count, so their number is noted to keep
// NoteNewTables from adding them again.
Ledger::Ledger(const Club& club)
    : _club(club), _cents(Cents(club.money.Money())), _components(ComponentsInClub()), _products(ProductsInClub()),
      _shownTables(club.ShownTables().size()) {
    WatchShop();
    WatchSales();
    WatchCheckout();
    WatchCustomers();
}

void Ledger::Check() {
    NoteCaughtCustomers();
    NoteNewTables();
    CheckLandings();
    const std::string difference = Difference();
    // A single frame of agreement clears the count. 75 frames in a row are let pass and the 76th
    // throws, with the difference as it stands then.
    _framesOutOfStep = difference.empty() ? 0 : _framesOutOfStep + 1;
    if (_framesOutOfStep > FRAMES_TO_SETTLE) {
        throw Failure(difference);
    }
}

void Ledger::WatchShop() {
    OnlineShopManager::OnBuyPcComponent.Add(this, [this](const PCComponentConfig* component) {
        _cents -= Cents(component->Price());
        ++_components;
    });
    OnlineShopManager::OnBuyProduct.Add(this, [this](const ProductData* product) {
        _cents -= Cents(product->BoxPrice());
        _products += product->Capacity(ContainerType::Box);
    });
    _club.cart.onTrashed.Add(this, [this] {
        // The box is read from the hand, so this relies on the event coming while it is still
        // held. A box without a product container counts as one component.
        const Container* products = ProductsIn(_club.hand.Box());
        (products ? _products : _components) -= products ? products->productQuantity : 1;
    });
}

void Ledger::WatchSales() {
    // A sale brings in the same Price() that a purchase costs, so buying and selling one component
    // leaves both figures where they were.
    const auto sold = [this](const PCComponentConfig* component) {
        _cents += Cents(component->Price());
        --_components;
    };
    _club.hand.OnPcComponentSale.Add(this, [this, sold] { sold(ComponentIn(_club.hand.Box())); });
    for (PCComponent* variant : _club.scene.FindAll<PCComponent>()) {
        // One that is taken off is in the hand by now.
        variant->OnRemoveComponent.Add(this, [this, sold](const PCComponentConfig* component) {
            if (ComponentIn(_club.hand.Box()) != component) {
                sold(component);
            }
        });
    }
}

void Ledger::WatchCheckout() {
    // The bill was worked out when the payment began, so onProcessPayment has to come before
    // either kind of checkout.
    _club.terminal.onSuccessfulTransaction.Add(this, [this](bool) {
        _cents += _billCents;
        ++_tally.card;
    });
    _club.drawer.onSuccessfulTransaction.Add(this, [this](bool) {
        const long kept = Cents(_club.drawer.ReceivedAmount()) - Cents(_club.drawer.GivingAmount());
        // With a bill of 550, taking 10.00 and giving 4.50 keeps 550. Giving only 3.00 would keep
        // 700, which is capped at 550, and giving 12.00 counts as 0 rather than a loss.
        _cents += std::clamp(kept, 0L, _billCents);
        ++_tally.cash;
    });
}

void Ledger::WatchCustomers() {
    for (CustomerNPC* customer : _club.allCustomers) {
        customer->PaymentState().onProcessPayment.Add(this, [this, customer] { _billCents = BillInCents(*customer); });
        customer->PlayGameState().onTakeProduct.Add(this, [this](const ProductData*) {
            --_products;
            ++_tally.delivered;
        });
    }
}

void Ledger::NoteCaughtCustomers() {
    // Forgetting those who are no longer dead lets the same customer be charged again at its next
    // fall, while staying on the list keeps one fall from being charged every frame.
    std::erase_if(_fallen, [](const CustomerNPC* customer) { return !customer->IsDead(); });
    for (const CustomerNPC* customer : _club.allCustomers) {
        if (customer->IsDead() && std::ranges::count(_fallen, customer) == 0) {
            _fallen.push_back(customer);
            // One who has no table, or was already on the way out, adds nothing to the balance.
            if (customer->Table && StateOf(*customer) != "ExitState") {
                _cents += BillInCents(*customer);
                ++_tally.caught;
            }
        }
    }
}

void Ledger::NoteNewTables() {
    // A table that is shown again comes with what its file held.
    const std::vector<Table*> shown = _club.ShownTables();
    // Relies on newly shown tables coming after those already counted.
    for (; _shownTables < shown.size(); ++_shownTables) {
        _components += InstalledCount(*shown[_shownTables]);
    }
}

void Ledger::CheckLandings() {
    const float now = engine::Time::Now();
    for (const ShelfContainer* shelf : _club.products.shelves) {
        const Landings seen{shelf->StockedQuantity(), shelf->productQuantity, now};
        Landings& last = _landings.try_emplace(shelf, seen).first->second;
        // The clock runs only while the two numbers differ and neither moves, so a shelf that is
        // still being filled keeps restarting it.
        if (seen.shown == seen.held || seen.shown != last.shown || seen.held != last.held) {
            last = seen;
        } else if (now - last.since > LONGEST_FLIGHT) {
            throw Failure(
                fmt::format("{} shows {} products and holds {}", shelf->Object().Name(), seen.shown, seen.held));
        }
    }
}

// Loose boxes, placed boxes and installed parts are added up, so a component must be in just one
// of these groups at a time. Empty places and used-up boxes do not count.
int Ledger::ComponentsInClub() const {
    auto count = static_cast<int>(std::ranges::count_if(_club.boxSaves.LooseBoxes(), ComponentIn));
    for (const BoxBase* box : _club.placedBoxes) {
        count += box && !box->IsUsedUp() ? 1 : 0;
    }
    for (const Table* table : _club.ShownTables()) {
        count += InstalledCount(*table);
    }
    return count;
}

int Ledger::ProductsInClub() const {
    // A tray in the hand stands for one product, which is in neither a box nor a shelf's stock.
    int count = _club.hand.IsTrayBox() ? 1 : 0;
    for (const BoxBase* box : _club.Boxes()) {
        count += ProductsIn(box) ? ProductsIn(box)->productQuantity : 0;
    }
    for (const ShelfContainer* shelf : _club.products.shelves) {
        count += shelf->StockedQuantity();
    }
    return count;
}

// Only the first mismatch is told, money before goods; an empty string means that all three agree.
std::string Ledger::Difference() const {
    if (Cents(_club.money.Money()) != _cents) {
        return fmt::format("the balance is {:.2f} and should be {:.2f}", _club.money.Money(), double(_cents) / 100);
    }
    if (ComponentsInClub() != _components) {
        return fmt::format("there are {} components and should be {}", ComponentsInClub(), _components);
    }
    if (ProductsInClub() != _products) {
        return fmt::format("there are {} products and should be {}", ProductsInClub(), _products);
    }
    return {};
}

} // namespace playtest
