/*
 * Walks a player through the club and saves one picture for each name. The first four parts run in
 * a fixed order, because each needs what an earlier one left: the chair and the product bought in
 * `ShowShop` are the boxes that `ShowBuilding` and `ShowChores` open. `ShowBusiness` then keeps
 * the club running and takes the moments that cannot be arranged as they come. `_taken` holds the
 * names so far, and so decides both what is skipped and when the tour is over.
 */
#include "content/catalogue/Components.h"
#include "content/world/Layout.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/club/PCComponent.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/Skin.h"
#include "game/presentation/LocalizationManager.h"
#include "playtest/Failure.h"
#include "playtest/Owner.h"
#include "playtest/Scenarios.h"

#include <algorithm>
#include <set>

namespace playtest {
namespace {

using namespace engine;
using namespace game;
namespace layout = content::layout;

/// Seconds for what was set off to settle before its picture.
constexpr float SETTLE = 0.7f;
/// Seconds for a toast and a sum of money to fade.
constexpr float FADE = 2.2f;
constexpr float LONGEST_TOUR = 3600; // game seconds

/// The tables that the picture of the full club shows, and the two in its foreground.
constexpr std::array TABLES_IN_VIEW{1, 2, 4, 5, 6};
// Used both as the highest table number in the foreground and as the number of players wanted
// there, so the front tables must be 1 and 2.
constexpr int FRONT_TABLES = 2;

bool IsInView(const Table& table) {
    return std::ranges::count(TABLES_IN_VIEW, table.TableNumber()) > 0;
}

/// The feet, and the point that is looked at.
struct Viewpoint {
    Vec3 from;
    Vec3 at;
};

// Moves a viewpoint given relative to a pose into the world, so one set of numbers frames every
// table or queue, whichever way it is turned.
Viewpoint Around(const layout::Pose& pose, Viewpoint local) {
    return {pose.ToWorld(local.from), pose.ToWorld(local.at)};
}

Viewpoint Beside(const Table& table) {
    // Table numbers start at 1 and the array at 0: table 3 is TABLES[2].
    return Around(layout::TABLES[table.TableNumber() - 1], {{-1.35f, 0, -2.0f}, {0.1f, 1.15f, -0.2f}});
}

/// From the staff's side.
Viewpoint AcrossTheCounter(const layout::Pose& head) {
    return Around(head, {{0, 0, 1.8f}, {0, 1.25f, 0}});
}

/// Walks through a thriving club and takes one picture of each place and each screen.
class Tour : public Entity {
public:
    explicit Tour(Session& session)
        : _session(session), _club(session.GetClub()), _hands(session), _pilot(_hands.GetPilot()),
          _counter(session, _hands), _owner(session, _hands) {
        // Taken without a wait, because a wait would play frames in which the advertisement is
        // still open, and each would start to close it again.
        session.OnAdvertisement.Add(this, [this] { Shot("advertisement", 0); });
    }

    void ShowPlaces() {
        Shot("hud");
        _hands.GetControls().Tap("Settings");
        Shot("settings");
        _counter.CloseSettings();
        View("front", {{layout::DOOR_X + 4.2f, 0, -6.6f}, {layout::DOOR_X - 3.2f, 2.5f, 0}});
        View("street", {{layout::DOOR_X + 4, 0, -3.2f}, {-15, 2.4f, -7}});
        View("neighbours", {{-7.6f, 0, -4.6f}, {-10.5f, 1.9f, 0}});
        View("counter", {{0.8f, 0, 2.0f}, layout::COUNTER.ToWorld({0.2f, 1.3f, 0})});
        View("lounge", {{0.6f, 0, 3.9f}, {5.5f, 1.2f, 1.4f}});
        View("shelves", Around(layout::RACKS[1], {{0.5f, 0, -2.2f}, {0, 1.2f, 0}}));
    }

    void ShowShop() {
        _hands.Target(_club.admin.Object());
        Shot("admin-computer");
        _counter.EnterShop();
        const PCComponentConfig& finest = content::ComponentOf(ComponentType::Case, 5);
        _hands.GetControls().ScrollTo(*_club.scene.FindObject("Buy " + finest.name));
        Shot("shop-components");
        // Both purchases are used later: `ShowBuilding` installs the chair, and `ShowChores` puts
        // the product on a shelf.
        _counter.Buy(content::ComponentOf(ComponentType::Chair, 4));
        _counter.Buy(*_club.products.AllProductsData().front());
        Shot("shop-products", FADE);
        _counter.LeaveShop();
        View("deliveries", {{-1.9f, 0, 7.7f}, {-5.6f, 1.0f, 8.9f}});
    }

    /// Gives a table a new chair.
    void ShowBuilding() {
        // The "ghost" picture below is framed around TABLES[1] of the layout, so the two indices
        // must be changed together.
        const Table& table = *_club.tables._tables[1];
        _hands.Target(InstalledIn(table, ComponentType::Chair)->Object());
        Shot("component");
        _hands.GetControls().Tap(_club.buttons._sellButton->Object());
        Shot("sale");
        _hands.GetControls().Tap(_club.sale._okBtn->Object());
        // Relies on the chair, which was bought before the product, being the front box.
        _hands.PickUp(*_club.Boxes().front());
        Shot("component-box");
        _hands.OpenBox();
        View("ghost", Around(layout::TABLES[1], {{1.25f, 0, -2.45f}, {0.62f, 1.08f, -0.35f}}));
        _hands.Install(table);
    }

    void ShowChores() {
        // The chair's box has been used up by `ShowBuilding`, which leaves the product's at the
        // front.
        _hands.PickUp(*_club.Boxes().front());
        _hands.OpenBox();
        View("product-box", Around(layout::RACKS[2], {{0.3f, 0, -2.0f}, {0, 1.5f, 0}}));
        _hands.Shelve(*_club.ShelfWith(nullptr));
        View("trash-cart", Around(layout::TRASH_CART, {{-0.8f, 0, -2.6f}, {0, 0.7f, 0}}));
        _hands.Trash();

        _hands.TakeTool(_club.broom);
        // The piece that is farthest from the queues.
        const SceneObject& litter = std::ranges::max(_club.litter, {}, [](const Garbage* piece) {
                                        // Pieces that are not active rank below every real
                                        // position, so one is chosen only if none is active.
                                        return piece->Object().IsActive() ? piece->Object().Position().x : -INFINITY;
                                    })->Object();
        GoTo({litter.Position() + Vec3(1.3f, 0, -1.3f), litter.Position()});
        Shot("broom");
        _hands.PutToolBack();
    }

    /// Runs the club until each of its moments has come by.
    void ShowBusiness() {
        // Each of these must be the name of a picture that some step below, or the listener in the
        // constructor, really takes; a name that nothing takes would keep the loop going until
        // LONGEST_TOUR.
        const std::array wanted{"desk-queue",  "reservation", "checkout-queue", "card-terminal",
                                "cash-drawer", "full-club",   "order",          "tray",
                                "dirty-table", "runaway",     "ragdoll",        "advertisement"};
        const auto isTaken = [&](const char* name) { return _taken.contains(name); };
        while (!std::ranges::all_of(wanted, isTaken)) {
            if (Time::Now() > LONGEST_TOUR) {
                throw Failure(fmt::format("no moment came for {}", *std::ranges::find_if_not(wanted, isTaken)));
            }
            try {
                // The first of these that finds something to do starts the round again, since the
                // club has changed meanwhile. With a box in hand none is tried, and the owner goes
                // on with the work.
                if (!_club.hand.HasBox() &&
                    (ShowRunaway() || ShowReservation() || ShowPayment() || ShowTables() || SeatInView())) {
                    continue;
                }
            } catch (const Setback&) {
                // The moment has passed, and will come again.
            }
            // Also reached after a `Setback`, so the club moves on before the same moment is tried
            // again.
            _owner.Work();
            if (_club.hand.IsTrayBox()) {
                Shot("tray");
            }
        }
    }

private:
    /// The chase is shown on the open pavement, where no wall is in the way.
    bool ShowRunaway() {
        const CustomerNPC* runaway = _club.Runaway();
        if (!runaway || _taken.contains("ragdoll")) {
            return false;
        }
        _hands.TakeTool(_club.bat);
        const SceneObject& body = runaway->Object();
        const auto isGone = [&] { return !_club.Runaway(); };
        const auto isInTheOpen = [&] {
            return _pilot.Position().z < -1 && glm::distance(_pilot.Position(), body.Position()) < 3;
        };
        // `isGone` is asked first, so the distance is measured only while there is still a
        // runaway.
        _pilot.Pursue(body, 0, [&] { return isGone() || isInTheOpen(); });
        if (!isGone()) {
            Shot("runaway", 0);
        }
        if (_hands.Strike(*runaway)) {
            _session.Wait(FADE);
            // Read after the wait, and from the ragdoll's first body, to look at where the
            // customer has come to lie.
            const Vec3 chest = runaway->Skin->_ragdollRigidbodies.front()->Object().Position();
            _pilot.LookAt(chest + UP * 0.4f);
            Shot("ragdoll", 0);
        }
        return true;
    }

    bool ShowReservation() {
        if (!_club.WaitingIn("ReservationState") || _taken.contains("reservation")) {
            return false;
        }
        // The first two places of the queue must both be taken, by guests who have arrived and
        // turned to the desk.
        const auto hasQueue = [&] { return IsStoodOn(layout::DESK_QUEUE[0]) && IsStoodOn(layout::DESK_QUEUE[1]); };
        const Viewpoint desk = AcrossTheCounter(layout::DESK_QUEUE[0]);
        View("desk-queue", desk, hasQueue, 15);
        // `View` does not walk if its picture is there already, so the way to the desk is made
        // here in any case.
        GoTo(desk);
        // The guest is looked up again, as up to 15 seconds have passed. Nobody is served before
        // the queue has its picture, because answering would shorten it; returning true keeps the
        // loop from reaching the owner meanwhile.
        if (const CustomerNPC* guest = _club.WaitingIn("ReservationState"); guest && _taken.contains("desk-queue")) {
            _counter.OpenReservation(*guest);
            Shot("reservation");
            _counter.AnswerReservation();
        }
        return true;
    }

    bool ShowPayment() {
        const CustomerNPC* payer = _club.WaitingIn("PaymentState");
        if (!payer ||
            (_taken.contains("card-terminal") && _taken.contains("cash-drawer") && _taken.contains("checkout-queue"))) {
            return false;
        }
        const Viewpoint till = AcrossTheCounter(layout::CHECKOUT_QUEUE[0]);
        // Waits up to 30 seconds for a second payer, but the first is served whether or not one
        // comes.
        View(
            "checkout-queue", till, [&] { return IsStoodOn(layout::CHECKOUT_QUEUE[1]); }, 30);
        _hands.PutToolBack();
        GoTo(till);
        _counter.OpenPayment(*payer);
        _counter.EnterPayment();
        // The payer decides which panel opens. A cash payment with 1 or less to give back gets no
        // picture, and a later payer is needed for it. The payment is completed in each case.
        if (_club.checkout.ActivePanel() == &_club.terminal) {
            Shot("card-terminal");
        } else if (_club.drawer.GivingAmount() > 1) {
            Shot("cash-drawer");
        }
        _counter.ConfirmPayment();
        return true;
    }

    bool ShowTables() {
        const std::size_t taken = _taken.size();
        // Asked again inside `View`, because customers come and go during the walk. With 0
        // seconds, the club must be full at the moment the player is ready.
        if (IsFull()) {
            View(
                "full-club", {{4.15f, 0, 3.7f}, {0.3f, 1.5f, 8.6f}}, [&] { return IsFull(); }, 0);
        }
        for (const CustomerNPC* customer : _club.Customers()) {
            if (customer->PlayGameState().IsPlaying() && customer->CanInteract()) {
                View("order", Beside(*customer->Table), [&] { return customer->PlayGameState().IsPlaying(); });
            }
        }
        for (const Table* table : _club.ShownTables()) {
            if (table->HasGarbage()) {
                View("dirty-table", Beside(*table));
            }
        }
        // True only if a picture was added, so a walk that came too late does not keep the loop
        // from the owner's work.
        return _taken.size() > taken;
    }

    /// Turns away those who ask for a table that the picture of the full club would not show.
    bool SeatInView() {
        const CustomerNPC* guest = _club.WaitingIn("ReservationState");
        if (!guest || _taken.contains("full-club") || !_club.tables.GetAvailableTable()) {
            return false;
        }
        _counter.OpenReservation(*guest);
        const auto isAskedFor = [&](int table) {
            // The guest's text names the table as the translated word, a dash and the number, so
            // with "PC" as the word, table 4 is looked for as "PC-4".
            const std::string name = fmt::format("{}-{}", LocalizationManager::GetTranslate("Text_Pc_Key"), table);
            return _club.reservation._clientDescriptionText->Text().find(name) != std::string::npos;
        };
        if (std::ranges::any_of(TABLES_IN_VIEW, isAskedFor)) {
            _counter.AnswerReservation();
        } else {
            _hands.GetControls().Tap(_club.reservation._cancelBtn->Object());
        }
        return true;
    }

    /// Four of the five customers that there can be play in view, the front tables are taken, and little is left to do.
    bool IsFull() const {
        int playing = 0;
        int atTheFront = 0;
        int ordering = 0;
        for (const CustomerNPC* customer : _club.Customers()) {
            if (customer->PlayGameState().IsPlaying() && IsInView(*customer->Table)) {
                ++playing;
                atTheFront += customer->Table->TableNumber() <= FRONT_TABLES ? 1 : 0;
                ordering += customer->CanInteract() ? 1 : 0;
            }
        }
        // Players at tables 1, 2, 4 and 5 with one order open will do; players at 1, 4, 5 and 6
        // will not, as table 2 in the foreground is empty.
        return playing >= 4 && atTheFront == FRONT_TABLES && ordering <= 1 &&
               std::ranges::none_of(_club.ShownTables(), &Table::HasGarbage);
    }

    bool IsStoodOn(const layout::Pose& place) const {
        return std::ranges::any_of(_club.Customers(), [&](const CustomerNPC* customer) {
            const SceneObject& body = customer->Object();
            // Within 15 centimetres and 5 degrees, so someone who walks past or is still turning
            // does not count.
            return glm::distance(body.Position(), place.position) < 0.15f &&
                   AngleBetween(body.Forward(), place.Forward()) < 5;
        });
    }

    /// Leaves time for the news on the screen to fade.
    void GoTo(const Viewpoint& view) {
        // Goes to the nearest walkable place. If there is none near `from`, `value` throws an
        // exception that `ShowBusiness` does not catch, and the tour ends.
        _pilot.WalkTo(_pilot.GetSightlines().Mesh().NearestPosition(view.from, 2).value(), view.at);
        _pilot.LookAt(view.at);
        _session.Wait(FADE);
    }

    /// Takes the picture unless there is one, if the scene is ready within that many seconds. Tells whether there is
    /// one.
    bool View(
        const std::string& name, const Viewpoint& view, const std::function<bool()>& isReady = [] { return true; },
        float seconds = 3) {
        if (!_taken.contains(name)) {
            _hands.PutToolBack();
            GoTo(view);
            // Also holds out for the countdown to an advertisement to leave the screen. If time
            // runs out the name stays free, so `ShowBusiness` can try that moment again.
            if (_session.WaitUntil([&] { return isReady() && !_session.IsAdvertisementDue(); }, seconds)) {
                // No wait here, as the moment that was just found could pass.
                Shot(name, 0);
            }
        }
        return _taken.contains(name);
    }

    void Shot(const std::string& name, float afterSeconds = SETTLE) {
        // The name is entered before the wait, so a second request for it returns at once.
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
    // Must stay above the next three members, which are built from it in the order of declaration.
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
    tour.ShowShop();
    tour.ShowBuilding();
    tour.ShowChores();
    tour.ShowBusiness();
    report["shots"] = session.ShotCount();
}

} // namespace playtest
