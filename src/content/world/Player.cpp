#include "content/world/Player.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/ScreenScaled.h"
#include "content/world/Layout.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/club/Table.h"
#include "game/core/InteractController.h"
#include "game/core/PlayerController.h"
#include "game/goods/BoxController.h"

namespace content {
namespace {

using namespace engine;

constexpr float BODY_RADIUS = 0.4f;
constexpr float BODY_HEIGHT = 1.75f;
constexpr Vec3 BODY_CENTRE{0, BODY_HEIGHT / 2, 0};
constexpr float BODY_MASS = 70;
constexpr float EYE_HEIGHT = 1.62f;
/// A drag across a 16:9 screen turns the player a little more than half way round.
constexpr float DEGREES_PER_CANVAS_UNIT = 0.11f;

// From the eyes.
constexpr Vec3 BOX_HAND{0, -0.5f, 1.2f};
constexpr Vec3 BOX_TILT{-22, 0, 0}; ///< shows what is in a box, and lobs it when it is thrown
constexpr Vec3 TOOL_HAND{0.32f, -0.38f, 0.55f};

void AddBoxHand(SceneObject& eyes) {
    auto& hand = eyes.AddChild("Box hand", BOX_HAND, BOX_TILT).Add<game::BoxController>();
    hand._boxOpenSound = sounds::BOX_OPEN;
    hand._boxCloseSound = sounds::BOX_CLOSE;
    hand._boxTakeSound = sounds::BOX_TAKE;
    hand._boxThrowSound = sounds::BOX_THROW;
}

} // namespace

void AddPlayer(Scene& scene, Image& crosshair) {
    SceneObject& body = scene.AddObject("Player", layout::PLAYER_START.position, layout::PLAYER_START.Euler());
    body.SetLayer(LayerNamed("Player"));
    body.Add<CharacterController>(BODY_RADIUS, BODY_HEIGHT, BODY_CENTRE);
    body.Add<CapsuleCollider>(BODY_RADIUS, BODY_HEIGHT, BODY_CENTRE);
    body.Add<RigidBody>(BODY_MASS);
    body.Add<NavigationObstacle>(BODY_RADIUS);

    SceneObject& eyes = body.AddChild("Eyes", UP * EYE_HEIGHT);
    eyes.SetLayer(DEFAULT_LAYER);
    eyes.Add<Camera>();
    AddBoxHand(eyes);

    auto& player = body.Add<game::PlayerController>();
    player._cameraContainer = eyes;
    player._handInstrumentParent = eyes.AddChild("Tool hand", TOOL_HAND);
    player.baseMoveSpeed = 3.8f;
    body.Add<ScreenScaled>([&player](float pixels) { player._sensivity = DEGREES_PER_CANVAS_UNIT / pixels; });
    player.smoothTime = 0.04f;
    player._footstepSounds = {sounds::FOOTSTEPS.begin(), sounds::FOOTSTEPS.end()};
    player._footstepRate = 0.38f;

    auto& interaction = body.Add<game::InteractController>();
    interaction._interactableLayer = LayerMask::Of({"Default", "Person"});
    interaction._interactRange = 3.5f;
    // A table while an open box is in the hand, or while it is dirty, is the largest thing to use.
    interaction._largestTargetSize = glm::length(game::Table::_colBigSize);
    interaction._crosshair = crosshair;
}

} // namespace content
