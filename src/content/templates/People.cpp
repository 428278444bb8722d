/*
 * Assembles the people of the game from one body: a walking agent, a capsule and a skin for each
 * character they may appear as. Customers add payment props, a component for each state of a
 * visit, a marker, a bubble and a Sitter. Ordinary and tutorial customers differ in their play
 * state, in the characters offered and in the settings of their visit. Pedestrians get the body
 * and a patrol state.
 */
#include "content/templates/People.h"

#include "content/catalogue/Cast.h"
#include "content/models/people/Gaits.h"
#include "content/screens/CustomerBubble.h"
#include "content/templates/Sitter.h"
#include "content/templates/Skins.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/EvadeState.h"
#include "game/customers/ExitState.h"
#include "game/customers/MoveToClubState.h"
#include "game/customers/PatroolState.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/customers/RandomSkinChanger.h"
#include "game/customers/ReservationState.h"
#include "game/customers/ResidentNPC.h"
#include "game/customers/Skin.h"

#include <algorithm>
#include <span>

namespace content {
namespace {

using engine::SceneObject;

// Metres.
constexpr float BODY_RADIUS = 0.3f;
constexpr float BODY_HEIGHT = 1.75f;
constexpr float BUBBLE_HEIGHT = 1.88f;
constexpr float MARKER_HEIGHT = 2.35f;

constexpr int FEWEST_MINUTES = 30;
constexpr int MOST_MINUTES = 90;

game::RandomSkinChanger& AddBody(SceneObject& root, std::span<const Character> characters) {
    root.SetLayer(engine::LayerNamed("Person"));
    root.Add<engine::NavigationAgent>().Speed = WALKING_SPEED;
    // A capsule is placed by its centre, so it is raised by half its height, 0.875, to stand on
    // the origin.
    root.Add<engine::CapsuleCollider>(BODY_RADIUS, BODY_HEIGHT, Vec3(0, BODY_HEIGHT / 2, 0));
    auto& changer = root.Add<game::RandomSkinChanger>();
    for (const Character& character : characters) {
        // Every character gets a skin of its own, and AddSkin leaves each one hidden.
        changer._skins.emplace_back(AddSkin(root, character));
    }
    return changer;
}

template <class State>
State& AddState(SceneObject& root) {
    State& state = root.Add<State>();
    state._debug = false;
    return state;
}

template <class PlayState>
game::CustomerNPC& AddCustomer(SceneObject& root, std::span<const Character> characters) {
    // Done here and not in AddBody, which pedestrians use too.
    for (game::Skin* skin : AddBody(root, characters)._skins) {
        AddPaymentProps(*skin);
    }
    auto& customer = root.Add<game::CustomerNPC>();
    customer._moveToStoreState = AddState<game::MoveToClubState>(root);
    customer._playGameState = AddState<PlayState>(root);
    customer._reservationState = AddState<game::ReservationState>(root);
    customer._paymentState = AddState<game::PaymentState>(root);
    customer._exitState = AddState<game::ExitState>(root);
    customer._evadeState = AddState<game::EvadeState>(root);
    customer._targetUIPos = root.AddChild("Marker", {0, MARKER_HEIGHT, 0});
    AddCustomerBubble(customer, BUBBLE_HEIGHT);
    // The Sitter looks up the CustomerNPC on this object, so it is added after it.
    root.Add<Sitter>();
    return customer;
}

} // namespace

game::CustomerNPC& BuildCustomer(SceneObject& root) {
    game::CustomerNPC& customer = AddCustomer<game::PlayGameState>(root, Cast());
    // The maximum is passed as 91, which suits a draw that leaves out its upper end: visits last
    // 30 to 90 minutes.
    customer.ReservationState()._gameTimeSettings = {._minGameTimeInMinutes = FEWEST_MINUTES,
                                                     ._maxGameTimeInMinutes = MOST_MINUTES + 1};
    return customer;
}

game::CustomerNPC& BuildTutorialCustomer(SceneObject& root, const TutorialVisit& visit) {
    // The result is compared with the end from a second call, so Cast() has to give the same
    // container each time.
    const auto character = std::ranges::find(Cast(), visit.character, &Character::id);
    if (character == Cast().end()) {
        engine::Log::Fatal(visit.character);
    }
    // A span of one character, so there is a single skin to choose from.
    game::CustomerNPC& customer = AddCustomer<game::PlayGameTutorialState>(root, {character, 1});
    // A fixed length in place of a range; the table and the payment are set from the visit as
    // well.
    customer.ReservationState()._gameTimeSettings = {game::GameTimeType::Value, visit.minutes};
    customer.ReservationState()._selectTable = visit.table;
    customer.PaymentState()._paymentMethod = visit.payment;
    return customer;
}

game::ResidentNPC& BuildPedestrian(SceneObject& root) {
    AddBody(root, Cast());
    auto& pedestrian = root.Add<game::ResidentNPC>();
    pedestrian._startState = AddState<game::PatroolState>(root);
    return pedestrian;
}

} // namespace content
