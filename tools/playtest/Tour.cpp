#include "content/catalogue/Components.h"
#include "content/world/Layout.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/club/PCComponent.h"
#include "game/customers/PlayGameState.h"
#include "playtest/Failure.h"
#include "playtest/Owner.h"
#include "playtest/Scenarios.h"

#include <set>

namespace playtest {
namespace {

using namespace engine;
using namespace game;
namespace layout = content::layout;

/// Seconds for what was set off to settle before its picture.
constexpr float SETTLE = 0.7f;
constexpr float LONGEST_TOUR = 3600; // game seconds

/// Walks through a thriving club and takes one picture of each place and each screen.
class Tour : public Entity {
public:
    explicit Tour(Session& session)
        : _session(session), _club(session.GetClub()), _hands(session), _pilot(_hands.GetPilot()),
          _counter(session, _hands), _owner(session, _hands) {
        session.OnAdvertisement.Add(this, [this] { Shot("advertisement", 0); });
    }

    void ShowPlaces() {
        Shot("hud");
        _hands.GetControls().Tap("Settings");
        Shot("settings");
        _counter.CloseWindows();
        View("front", {layout::DOOR_X + 3.5f, 0, -8}, {layout::DOOR_X - 1.5f, 2, 0});
        View("street", {layout::DOOR_X + 4, 0, -2.5f}, {-15, 2, -7});
        View("counter", {1, 0, 2.2f}, layout::COUNTER.ToWorld({0.5f, 1.3f, 0}));
        View("lounge", {-1, 0, 4.2f}, {5.5f, 1.1f, 1});
        View("shelves", layout::RACKS[1].ToWorld({0.5f, 0, -2}), layout::RACKS[1].ToWorld({0, 1.1f, 0}));
    }

    void ShowShopAndGoods() {
        const PCComponentConfig& chair = content::ComponentOf(ComponentType::Chair, 3);
        _hands.Target(_club.admin.Object());
        Shot("admin-computer");
        _counter.EnterShop();
        Shot("shop-components");
        _counter.Buy(chair);
        _counter.Buy(*_club.products.AllProductsData().front());
        Shot("shop-products");
        _counter.LeaveShop();
        View("deliveries", {-3, 0, 7.4f}, layout::PRODUCT_DELIVERIES[2].ToWorld({0.5f, 0.5f, 0}));

        const Table& table = *_club.tables._tables[6];
        _hands.Target(InstalledIn(table, ComponentType::Chair)->Object());
        Shot("component");
        _hands.GetControls().Tap(_club.buttons._sellButton->Object());
        Shot("sale");
        _hands.GetControls().Tap(_club.sale._okBtn->Object());
        _hands.PickUp(*_club.Boxes().front());
        Shot("component-box");
        _hands.OpenBox();
        _hands.Target(table.Object());
        Shot("ghost");
        _hands.Install(table);

        _hands.PickUp(*_club.Boxes().front());
        _hands.OpenBox();
        Shot("product-box");
        _hands.Shelve(*_club.ShelfWith(nullptr));
        _hands.Target(_club.cart.Object());
        Shot("trash-cart");
        _hands.Trash();

        _hands.TakeTool(_club.broom);
        const Garbage& litter =
            **std::ranges::find_if(_club.litter, [](const Garbage* piece) { return piece->Object().IsActive(); });
        _pilot.WalkUpTo(litter.Object());
        _pilot.AimAt(litter.Object());
        Shot("broom");
        _hands.PutToolBack();
    }

    /// Runs the club until each of its moments has come by.
    void ShowBusiness() {
        const std::array wanted{"desk-queue",  "reservation", "checkout-queue", "card-terminal",
                                "cash-drawer", "full-club",   "order",          "tray",
                                "dirty-table", "runaway",     "ragdoll",        "advertisement"};
        while (!std::ranges::all_of(wanted, [&](const char* name) { return _taken.contains(name); })) {
            if (Time::Now() > LONGEST_TOUR) {
                throw Failure("not every moment came by");
            }
            try {
                if (!_club.hand.HasBox() && (ShowRunaway() || ShowReservation() || ShowPayment() || ShowTables())) {
                    continue;
                }
            } catch (const Setback&) {
                // The moment has passed, and will come again.
            }
            _owner.Work();
            if (_club.hand.IsTrayBox()) {
                Shot("tray");
            }
        }
    }

private:
    bool ShowRunaway() {
        const CustomerNPC* runaway = _club.Runaway();
        if (!runaway || _taken.contains("ragdoll")) {
            return false;
        }
        _hands.TakeTool(_club.bat);
        const auto isGone = [&] { return !_club.Runaway(); };
        if (_pilot.Pursue(runaway->Object(), 3.5f, isGone)) {
            Shot("runaway", 0);
        }
        if (_hands.Strike(*runaway)) {
            _pilot.LookAt(runaway->Object().Position() + _club.player.Object().Forward());
            Shot("ragdoll");
        }
        return true;
    }

    bool ShowReservation() {
        const CustomerNPC* guest = _club.WaitingIn("ReservationState");
        if (!guest || _taken.contains("reservation")) {
            return false;
        }
        View("desk-queue", layout::DESK_QUEUE[0].ToWorld({-0.6f, 0, 2.1f}), guest->Object().Position() + UP * 1.5f);
        _counter.OpenReservation(*guest);
        Shot("reservation");
        _counter.AnswerReservation();
        return true;
    }

    bool ShowPayment() {
        const CustomerNPC* payer = _club.WaitingIn("PaymentState");
        if (!payer || (_taken.contains("card-terminal") && _taken.contains("cash-drawer"))) {
            return false;
        }
        View("checkout-queue", layout::CHECKOUT_QUEUE[0].ToWorld({0.3f, 0, 2}), payer->Object().Position() + UP * 1.4f);
        _counter.OpenPayment(*payer);
        _counter.EnterPayment();
        if (_club.checkout.ActivePanel() == &_club.terminal) {
            Shot("card-terminal");
        } else if (_club.drawer.GivingAmount() > 0) {
            Shot("cash-drawer");
        }
        _counter.ConfirmPayment();
        return true;
    }

    bool ShowTables() {
        const std::size_t taken = _taken.size();
        std::vector<CustomerNPC*> players = _club.Customers();
        std::erase_if(players, [](const CustomerNPC* customer) { return !customer->PlayGameState().IsPlaying(); });
        if (players.size() >= 4) {
            View("full-club", {4.3f, 0, 3.4f}, {0.8f, 1.1f, 8.5f});
        }
        if (!players.empty() && players.front()->CanInteract()) {
            ViewTable("order", *players.front()->Table);
        }
        for (const Table* table : _club.ShownTables()) {
            if (table->HasGarbage()) {
                ViewTable("dirty-table", *table);
            }
        }
        return _taken.size() > taken;
    }

    void ViewTable(const std::string& name, const Table& table) {
        View(name, table.Object().ToWorld({-1.3f, 0, -2.1f}), table.Object().ToWorld({0, 1.2f, -0.2f}));
    }

    void View(const std::string& name, Vec3 from, Vec3 at) {
        if (!_taken.contains(name)) {
            _pilot.WalkTo(_pilot.GetSightlines().Mesh().NearestPosition(from, 2).value(), at);
            _pilot.LookAt(at);
            Shot(name, 0.3f);
        }
    }

    void Shot(const std::string& name, float afterSeconds = SETTLE) {
        if (!_taken.insert(name).second) {
            return;
        }
        if (afterSeconds > 0) {
            _session.Wait(afterSeconds);
            _session.WaitUntil([&] { return !_session.IsAdvertisementDue(); }, 3);
        }
        _session.Shot(name);
    }

    Session& _session;
    const Club& _club;
    Hands _hands;
    Pilot& _pilot;
    Counter _counter;
    Owner _owner;
    std::set<std::string> _taken;
};

} // namespace

void PlayTour(Session& session, Report& report) {
    Tour tour(session);
    tour.ShowPlaces();
    tour.ShowShopAndGoods();
    tour.ShowBusiness();
    report["shots"] = session.ShotCount();
}

} // namespace playtest
