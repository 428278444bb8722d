/*
 * Declares the function that builds the dialogue for a customer's reservation.
 */
#pragma once

namespace engine {
class Scene;
}

namespace content {

void AddReservationDialogue(engine::Scene& scene);

} // namespace content
