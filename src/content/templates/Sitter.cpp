/*
 * Chooses a yaw each frame from the play state, the distance to the seat and whether the agent is
 * on, then passes it to the chair and the skin. A push lasts one frame, so it is repeated for as
 * long as the chair should turn.
 */
#include "content/templates/Sitter.h"

#include "content/templates/SwivelChair.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/Skin.h"

namespace content {
namespace {

constexpr float SIDEWAYS = 92; ///< degrees
// Metres from the seat.
constexpr float WITHIN_REACH = 0.95f;
constexpr float SEATED = 0.03f;
// Shares of a turn in a second.
constexpr float CALM = 7;
constexpr float BRISK = 15;

} // namespace

void Sitter::OnCreate() {
    _customer = Object().Get<game::CustomerNPC>();
}

void Sitter::Update() {
    if (!_customer->Skin || _customer->IsDead()) {
        return;
    }
    const game::PlayGameState& play = _customer->PlayGameState();
    if (!play.IsEnabled() || !_customer->Table) {
        TurnBody(0, CALM);
        return;
    }
    const engine::SceneObject& seat = _customer->Table->NpcPos();
    auto& chair = seat.FindChild(SwivelChair::NAME)->Get<SwivelChair>();
    const float distance = glm::distance(Object().Position(), seat.Position());
    // With the agent off, body and chair get the same yaw and rate, so that they turn together.
    if (!_customer->Agent->IsEnabled()) {
        const bool isSeated = play.IsPlaying() && distance < SEATED;
        const float yaw = isSeated ? 0 : SIDEWAYS;
        const float rate = isSeated ? CALM : BRISK;
        chair.Push(yaw, rate);
        TurnBody(yaw, rate);
    } else if (distance < WITHIN_REACH) {
        // Still walking up: only the chair turns, to be open on arrival.
        chair.Push(SIDEWAYS, CALM);
    }
}

void Sitter::TurnBody(float yaw, float rate) {
    // Covers a share of what is left: at CALM and 60 frames a second, 7 / 60 or about 12% a frame.
    _yaw = engine::Lerp(_yaw, yaw, rate * engine::Time::Delta());
    _customer->Skin->Object().SetLocalEuler({0, _yaw, 0});
}

} // namespace content
