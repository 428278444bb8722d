#pragma once

#include "game/customers/PaymentState.h"

namespace game {
class CustomerNPC;
class ResidentNPC;
class Table;
} // namespace game

namespace content {

/// The one visit of a customer whom the tutorial directs.
struct TutorialVisit {
    std::string_view character; ///< its id in the cast
    game::Table* table;
    int minutes;
    game::PaymentState::PaymentMethod payment = game::PaymentState::PaymentMethod::Random;
};

/// Comes as anyone of the cast.
game::CustomerNPC& BuildCustomer(engine::SceneObject& root);
/// Plays until it is told to stop.
game::CustomerNPC& BuildTutorialCustomer(engine::SceneObject& root, const TutorialVisit& visit);
game::ResidentNPC& BuildPedestrian(engine::SceneObject& root);

} // namespace content
