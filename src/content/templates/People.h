#pragma once

#include "engine/scene/Template.h"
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

// These come as anyone of the cast. Each copy has the next outfit, so that two who meet are seldom dressed alike.
engine::Template<game::CustomerNPC> CustomerTemplate();
engine::Template<game::ResidentNPC> PedestrianTemplate();

/// Plays until it is told to stop.
game::CustomerNPC& BuildTutorialCustomer(engine::SceneObject& root, const TutorialVisit& visit);


} // namespace content
