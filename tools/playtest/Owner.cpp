/*
 * Picks and carries out one job per call for a simulated player who keeps the club going. Work()
 * asks a chain of job methods in a fixed order; each looks at the club afresh and either does its
 * job through the hands or the counter, or returns false so that the next is asked. A job that
 * fails arrives as a Setback, is logged and dropped, and the next call chooses again from the club
 * as it then stands. Whatever a job leaves in the hand is dealt with by FreeHands(), which is why
 * that heads the chain.
 */
#include "playtest/Owner.h"

#include "engine/scene/Time.h"
#include "game/core/OpenCloseClub.h"
#include "game/customers/PlayGameState.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

// The thirteenth setback without a finished job in between becomes a Failure.
constexpr int MOST_SETBACKS_IN_A_ROW = 12;
/// Game seconds between two visits to the shop, at least.
constexpr float SHOPPING_INTERVAL = 30;
constexpr int LITTER_WORTH_SWEEPING = 3;

bool IsFree(const Table& table) {
    return !table.IsOccupied && !table.HasGarbage() && table.CanInteract();
}

// Null unless the customer can be interacted with and is in the playing state, so test the result
// before looking for a shelf.
const ProductData* OrderOf(const CustomerNPC& customer) {
    return customer.CanInteract() && customer.PlayGameState().IsEnabled() ? customer.PlayGameState().PendingRequest()
                                                                          : nullptr;
}

} // namespace

Owner::Owner(Session& session, Hands& hands)
    : _session(session), _club(session.GetClub()), _hands(hands), _counter(session, hands) {}

void Owner::Work() {
    try {
        if (DoMostPressingJob()) {
            _setbacksInARow = 0;
        } else {
            // Idling does not clear the count of setbacks; only a finished job does.
            _session.Wait(0.25f);
        }
    } catch (const Setback& setback) {
        Log::Info("playtest: {} (at {:.0f} s)", setback.what(), Time::Now());
        if (++_setbacksInARow > MOST_SETBACKS_IN_A_ROW) {
            throw Failure(setback.what());
        }
        // The exception may have come in the middle of a walk or a turn, with thumbs still on the
        // screen.
        _hands.GetPilot().LetGo();
        _session.Wait(0.5f);
    }
}

bool Owner::DoMostPressingJob() {
    _counter.CloseWindows();
    if (!OpenCloseClub::State) {
        _hands.GetControls().Tap("ClubSwitch");
    }
    // The first job that returns true ends the chain, so the order of the terms is the priority,
    // and a shopping list is made only when its turn comes. The three shopping trips share one
    // interval: a trip for a table also holds back those for shelves and upgrades.
    return FreeHands() || ChaseRunaway() || TakeReservation() || TakePayment() || CleanTable() || FetchBox() ||
           GoShopping(ShoppingList::ForNextTable(_club)) || ServeOrder() ||
           GoShopping(ShoppingList::ForShelves(_club)) || SweepFloor() || GoShopping(ShoppingList::ForUpgrade(_club));
}

bool Owner::FreeHands() {
    // A box is dealt with before a tool. With no box, the bat may stay in the hand while somebody
    // is running away, since ChaseRunaway() wants it next; any other tool goes back.
    if (!_club.hand.HasBox()) {
        // A stand takes nothing back from someone who holds a box as well.
        if (!_club.ToolInHand() || (_club.ToolInHand() == &_club.bat && _club.Runaway())) {
            return false;
        }
        _hands.PutToolBack();
    } else if (!_club.hand.HasUsableBox()) {
        // Whether the box left in time is not looked at here, because the next call examines the
        // hand again.
        _session.WaitUntil([&] { return !_club.hand.HasBox(); }, 3);
    } else if (const PCComponentConfig* component = ComponentIn(_club.hand.Box())) {
        PutAwayComponent(*component);
    } else {
        PutAwayProducts(_club.hand.ProductData());
    }
    return true;
}

bool Owner::ChaseRunaway() {
    const CustomerNPC* runaway = _club.Runaway();
    if (runaway) {
        _hands.TakeTool(_club.bat);
        _hands.Strike(*runaway);
    }
    return runaway != nullptr;
}

bool Owner::TakeReservation() {
    // Without an available table the customer is left waiting, and the chain goes on to payments.
    const CustomerNPC* customer = _club.tables.GetAvailableTable() ? _club.WaitingIn("ReservationState") : nullptr;
    if (customer) {
        _counter.OpenReservation(*customer);
        _counter.AnswerReservation();
    }
    return customer != nullptr;
}

bool Owner::TakePayment() {
    const CustomerNPC* customer = _club.WaitingIn("PaymentState");
    if (customer) {
        _counter.OpenPayment(*customer);
        _counter.FinishPayment();
    }
    return customer != nullptr;
}

bool Owner::CleanTable() {
    for (const Table* table : _club.ShownTables()) {
        if (table->HasGarbage() && !table->IsOccupied) {
            _hands.Clean(*table);
            return true;
        }
    }
    return false;
}

bool Owner::ServeOrder() {
    for (const CustomerNPC* customer : _club.Customers()) {
        // An order that no shelf can fill is passed over, so it does not hold up the customers
        // after it. Only the tray is taken here; PutAwayProducts() serves it on the next call.
        if (const ProductData* order = OrderOf(*customer); order && _club.ShelfWith(order)) {
            _hands.TakeTray(*_club.ShelfWith(order));
            return true;
        }
    }
    return false;
}

bool Owner::FetchBox() {
    for (const Ref<const BoxBase> box : _club.Boxes()) {
        const PCComponentConfig* component = ComponentIn(box);
        const Table* table = component ? TableFor(*component) : nullptr;
        const Container* products = ProductsIn(box);
        // A component is wanted if a free table gains by it, or if it is spare and can be sold.
        // One that would improve only an occupied table is neither, and stays where it is for now.
        const bool isWanted = table || (component && IsSpare(*component)) ||
                              (products && (!products->productData || ShelfFor(products->productData)));
        if (!isWanted || !_hands.GetPilot().GetSightlines().Find(box->Object())) {
            continue;
        }
        // The old component has to go first, because PutAwayComponent() installs only where the
        // table has none of that type.
        if (table && InstalledIn(*table, component->componentType())) {
            _hands.Sell(*table, component->componentType());
        }
        // The sale takes game time, in which the box may have gone, so the reference is tested
        // again.
        if (box) {
            _hands.PickUp(*box);
            // Puts the box away within the same job instead of leaving it to the next call.
            FreeHands();
        }
        return true;
    }
    return false;
}

bool Owner::GoShopping(const ShoppingList& list) {
    if (list.IsEmpty() || Time::Now() < _lastShopping + SHOPPING_INTERVAL) {
        return false;
    }
    _counter.EnterShop();
    // Set once the shop is entered and before anything is bought: a setback on the way in leaves
    // the next trip free to start, while one during a purchase still costs the full interval.
    _lastShopping = Time::Now();
    for (const PCComponentConfig* component : list.components) {
        _counter.Buy(*component);
    }
    for (const ProductData* product : list.products) {
        _counter.Buy(*product);
    }
    _counter.LeaveShop();
    return true;
}

bool Owner::SweepFloor() {
    const auto isOnTheFloor = [](const Garbage* piece) { return piece->Object().IsActive(); };
    if (std::ranges::count_if(_club.litter, isOnTheFloor) < LITTER_WORTH_SWEEPING) {
        return false;
    }
    _hands.TakeTool(_club.broom);
    for (const Garbage* piece : _club.litter) {
        // When somebody runs away the remaining pieces are skipped, so that the job ends and the
        // next call can give chase.
        if (isOnTheFloor(piece) && !_club.Runaway()) {
            _hands.Sweep(*piece);
        }
    }
    return true;
}

void Owner::PutAwayComponent(const PCComponentConfig& component) {
    const Table* table = TableFor(component);
    if (table && !InstalledIn(*table, component.componentType())) {
        _hands.Install(*table);
    } else if (IsSpare(component) || _club.ToolInHand()) {
        _hands.SellBox();
    } else {
        // Some table could still use it, but not at this moment. On the floor FetchBox() can find
        // it again.
        _hands.Throw();
    }
}

void Owner::PutAwayProducts(const ProductData* product) {
    const Container* inside = ProductsIn(_club.hand.Box());
    if (inside && inside->productQuantity == 0) {
        _hands.Trash();
        return;
    }
    for (const CustomerNPC* customer : _club.Customers()) {
        // The tray goes to the first customer whose order matches, who need not be the one it was
        // taken for.
        if (_club.hand.IsTrayBox() && OrderOf(*customer) == product) {
            _hands.Serve(*customer);
            return;
        }
    }
    if (const ShelfContainer* shelf = ShelfFor(product)) {
        _hands.Shelve(*shelf);
    } else if (_club.ToolInHand()) {
        _hands.Trash();
    } else {
        _hands.Throw();
    }
}

// Looks twice through the shelves, first for the same product and then for a shelf with none. The
// product must not be null, since its capacity is read.
const ShelfContainer* Owner::ShelfFor(const ProductData* product) const {
    // Beside its own kind if it can, so that one kind does not take every shelf.
    for (const ProductData* stocked : {product, static_cast<const ProductData*>(nullptr)}) {
        for (const ShelfContainer* shelf : _club.products.shelves) {
            if (shelf->StockedProduct() == stocked &&
                shelf->StockedQuantity() < product->Capacity(ContainerType::Shelf)) {
                return shelf;
            }
        }
    }
    return nullptr;
}

const Table* Owner::TableFor(const PCComponentConfig& component) const {
    const ComponentType type = component.componentType();
    if (const Table* next = NextTable(_club); next && IsFree(*next) && StarsIn(*next, type) == 0) {
        return next;
    }
    const Table* best = nullptr;
    // Starting from the component's own stars lets only a strictly worse table win. With 4 stars,
    // and free tables at 3, 1 and 4, the limit falls to 3 and then to 1, and the second table is
    // chosen; if all had 4 or 5 the result would be null.
    int fewestStars = component.Stars();
    for (const Table* table : _club.ShownTables()) {
        if (const int stars = StarsIn(*table, type); IsFree(*table) && stars < fewestStars) {
            best = table;
            fewestStars = stars;
        }
    }
    return best;
}

bool Owner::IsSpare(const PCComponentConfig& component) const {
    // Occupied tables count here, unlike in TableFor(), so a component is not sold just because
    // the table that needs it is busy.
    return std::ranges::all_of(_club.ShownTables(), [&](const Table* table) {
        return StarsIn(*table, component.componentType()) >= component.Stars();
    });
}

} // namespace playtest
