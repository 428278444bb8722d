#include "content/world/Tutorial.h"

#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/models/props/Packaging.h"
#include "content/screens/InstructorScreen.h"
#include "content/screens/ShopScreen.h"
#include "content/templates/Boxes.h"
#include "content/templates/People.h"
#include "content/world/Layout.h"
#include "content/world/TutorialHints.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/core/InstrumentHolder.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/TrashCart.h"
#include "game/tutorial/BuildPCStep.h"
#include "game/tutorial/CustomerPaymentStep.h"
#include "game/tutorial/CustomerReservationStep.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"
#include "game/tutorial/OnlineShopProductStep.h"
#include "game/tutorial/ReservedVisit.h"
#include "game/tutorial/TableCleaningStep.h"
#include "game/tutorial/TakeAndPlaceMonitorStep.h"
#include "game/tutorial/TutorialManager.h"

namespace content {

using engine::SceneObject;
using engine::UP;
using engine::Vec2;
using engine::Vec3;
using PaymentMethod = game::PaymentState::PaymentMethod;

namespace {

/// Metres from a place to its marker, which then clears a box on the floor or a monitor on a desk.
constexpr float OVER_THING = 0.52f;
/// Metres from the top of a box to an arrow that stands just over it, and then from the box's underside.
constexpr float JUST_OVER = 0.03f;
constexpr float OVER_COMPONENTS = COMPONENT_BOX_SIZE.y + JUST_OVER;
constexpr float OVER_DRINKS = PRODUCT_BOX_SIZE.y + JUST_OVER;
/// The same for a marker that points from the side.
constexpr float AT_BOX = 0.22f;
/// From the anchor over a customer's head down to the shoulders.
constexpr float AT_SHOULDERS = -0.95f;
constexpr Vec3 HIP_HIGH = UP * 0.85f;
/// Metres from the middles of the outer delivery spots to the frame around them: a spot's half and a hand's breadth.
constexpr float AROUND_SPOTS = 0.55f;
constexpr Vec3 DESK_TOP = UP * layout::DESK_SIZE.y;

SceneObject& AddPlace(engine::Component& step, std::string name, Vec3 position) {
    return step.Object().AddChild(std::move(name), position);
}

/// A regular who walks straight to a table when the step starts.
game::PlayGameTutorialState& AddRegular(engine::Component& step, const TutorialVisit& visit, Vec3 start) {
    SceneObject& root = AddPlace(step, fmt::format("Regular {}", visit.character), start);
    BuildTutorialCustomer(root, visit);
    auto& reservation = root.Add<game::ReservedVisit>();
    reservation._table = visit.table;
    reservation._gameTimeInMinutes = visit.minutes;
    return root.Get<game::PlayGameTutorialState>();
}

/// Adds the steps, which run in the order of the calls.
class Lessons {
public:
    Lessons(game::TutorialManager& manager, const ShopWindow& shop)
        : _manager(manager), _scene(manager.GetScene()), _firstTable(*_scene.Find<game::TableManager>()->_tables[0]),
          _secondTable(*_scene.Find<game::TableManager>()->_tables[1]), _shop(shop), _handHint(AddHandHint(_scene)) {}

    void AddMonitor() {
        auto& step = AddStep<game::TakeAndPlaceMonitorStep>("Monitor", 4);
        // Under the step, or every launch would bring a free monitor.
        auto& box =
            BuildComponentBox(step.Object().AddChild("", layout::MONITOR_BOX.position, layout::MONITOR_BOX.Euler()));
        box.Object().SetName("Monitor box");
        box.PCComponentConfig = &ComponentOf(game::ComponentType::Monitor, 1);
        step._boxBase = box;
        step._arrowTarget = AddMarker(step.Object(), OVER_THING, layout::MONITOR_BOX.position);
        step._handUI = _handHint;
        step._placementZone = AddPlace(step, "Monitor place", layout::TABLES[0].ToWorld(DESK_TOP));
        step._table = _firstTable;
        step._wrongTables = TablesAfter(1);
        step._trashCart = _scene.Find<game::TrashCart>();
    }

    void AddComponentShopping() {
        auto& step = AddShopStep<game::OnlineShopPcComponentStep>("Components");
        step._targetPos = AddPlace(step, "Shop place", layout::ADMIN_DESK.ToWorld(DESK_TOP));
        step._arrow = AddMarker(step.Object(), OVER_THING);
        step._monitorBtn = _shop.monitorTab;
        step._keyboardBtn = _shop.keyboardTab;
        step._mouseBtn = _shop.mouseTab;
        step._chairBtn = _shop.chairTab;
        step._closeBtn = _shop.closeButton;
        step._table = _secondTable;
    }

    void AddBuilding() {
        auto& step = AddStep<game::BuildPCStep>("Build", 1);
        const Vec3 first = layout::COMPONENT_DELIVERIES.front().position;
        const Vec3 last = layout::COMPONENT_DELIVERIES.back().position;
        const Vec3 deliveries = (first + last) / 2.0f;
        const Vec2 area = glm::abs(Vec2(last.x - first.x, last.z - first.z)) + 2 * AROUND_SPOTS;
        // The boxes are taken one by one: the arrow stands over one, and the frame shows where the others are.
        step._arrowTarget = AddMarker(step.Object(), OVER_THING);
        FrameArea(*step._arrowTarget, deliveries, area, OVER_COMPONENTS);
        step._placementZone = AddPlace(step, "Build place", layout::TABLES[1].ToWorld(DESK_TOP));
        step._boxSpawnZone = AddPlace(step, "Delivery place", deliveries);
        step._boxSpawnZoneSize = area;
        step._table = _secondTable;
        step._wrongTables = TablesAfter(2);
        step._boxSaveSystem = _scene.Find<game::BoxSaveSystem>();
    }

    /// Three steps follow one customer: the reservation, the payment and the cleaning.
    void AddFirstCustomer() {
        auto& reservation = AddStep<game::CustomerReservationStep>("Reservation", 2);
        SceneObject& root = AddPlace(reservation, "First customer", layout::FIRST_CUSTOMER_ROUTE.start);
        // Minutes that cost no whole dollar: the guided keys then spell the bill as the receipt prints it.
        game::CustomerNPC& customer = BuildTutorialCustomer(root, {"Max", &_firstTable, 40, PaymentMethod::Card});
        customer._spawnOnStart = true;
        reservation._customerNPC = customer;
        reservation._arrow = AddSideMarker(reservation.Object(), AT_SHOULDERS);

        auto& payment = AddStep<game::CustomerPaymentStep>("Payment", 2);
        payment._arrow = AddSideMarker(payment.Object(), AT_SHOULDERS);
        payment._customerNPC = customer;
        payment._playGameTutorialState = root.Get<game::PlayGameTutorialState>();
        payment._paymentState = customer.PaymentState();
        payment._table = _firstTable;

        auto& cleaning = AddStep<game::TableCleaningStep>("Cleaning", 1);
        cleaning._table = _firstTable;
        cleaning._arrow = AddSideMarker(cleaning.Object(), 0);
        cleaning._customerReservationStep = reservation;
        cleaning._customerPaymentStep = payment;
    }

    void AddDrinkService() {
        auto& step = AddShopStep<game::OnlineShopProductStep>("Drink");
        step._productCategoryBtn = _shop.productsTab;
        step._handUI = _handHint;
        step._firstNpcPlayGameState = AddRegular(step, {"Luna", &_firstTable, 60}, layout::CLUB_PASSAGE.Start());
        step._secondNpcPlayGameState = AddRegular(step, {"Kenji", &_secondTable, 90}, layout::CLUB_PASSAGE.End());
        step._arrow = AddSideMarker(step.Object(), AT_BOX);
        PointDownOnTheFloor(*step._arrow, OVER_DRINKS);
        step._notebookPos = AddPlace(step, "Shop place", layout::ADMIN_DESK.position + HIP_HIGH);
        step._boxSpawnPos = AddPlace(step, "Delivery place", layout::PRODUCT_DELIVERIES.front().position);
        step._trashPos = AddPlace(step, "Trash place", layout::TRASH_CART.position + HIP_HIGH);
        step._shielfPos = AddPlace(step, "Shelf place", layout::RACKS[1].position + HIP_HIGH);
        step._shielfContainer = _scene.Find<game::ProductsManager>()->shelves;
        step._trashCart = _scene.Find<game::TrashCart>();
        step._productData = AllProducts().front();
    }

private:
    /// Its texts are "Text_Tutorial<topic><index>_Key".
    template <class Step>
    Step& AddStep(const std::string& topic, int textCount) {
        SceneObject& object = _manager.Object().AddChild(topic + " step");
        object.SetActive(false);
        Step& step = object.Add<Step>();
        for (int index = 0; index < textCount; ++index) {
            step._stepDescription.push_back(fmt::format("Text_Tutorial{}{}_Key", topic, index));
        }
        _manager._tutorialSteps.emplace_back(step);
        return step;
    }

    template <class Step>
    Step& AddShopStep(const std::string& topic) {
        Step& step = AddStep<Step>(topic, 11);
        step._tutorialCanvasGroup = _shop.tutorialLayer;
        step._blockOnlineShop = _shop.blockAllButTopOffer;
        step._blockOnlineShopFull = _shop.blockOffers;
        step._boxSaveSystem = _scene.Find<game::BoxSaveSystem>();
        step._scrollRects = _shop.offerLists;
        return step;
    }

    std::vector<engine::Ref<game::Table>> TablesAfter(int number) const {
        const auto& tables = _scene.Find<game::TableManager>()->_tables;
        return {tables.begin() + number, tables.end()};
    }

    game::TutorialManager& _manager;
    engine::Scene& _scene;
    game::Table& _firstTable;  ///< lacks only its monitor
    game::Table& _secondTable; ///< starts bare
    const ShopWindow& _shop;
    SceneObject& _handHint;
};

} // namespace

void AddTutorial(engine::Scene& scene, const ShopWindow& shop) {
    auto& manager = scene.AddObject("Tutorial").Add<game::TutorialManager>();
    manager._showTutorial = true;
    manager._tutorialCanvas = AddInstructorScreen(scene);
    for (game::InstrumentHolder* holder : scene.FindAll<game::InstrumentHolder>()) {
        manager._instrumentHolder.emplace_back(holder);
    }

    Lessons lessons(manager, shop);
    lessons.AddMonitor();
    lessons.AddComponentShopping();
    lessons.AddBuilding();
    lessons.AddFirstCustomer();
    lessons.AddDrinkService();
}

} // namespace content
