/*
 * Sends a non-paying customer running to its exit point while a message, a red outline and a
 * target marker alert the player. The chase ends in Exit, reached from Update near the exit point
 * or from the death of the NPC; Exit undoes the speed, outline and marker set up by Enter.
 * IsActive is shared by all customers and marks that a chase is on.
 */
#include "game/customers/EvadeState.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/ExitState.h"
#include "game/customers/Skin.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/UITargetIndicator.h"

namespace game {

using namespace engine;

namespace {

constexpr float EXTRA_SPEED = 1; ///< metres a second

} // namespace

void EvadeState::Construct(MessageManager& messageManager, UITargetIndicator& uITargetIndicator,
                           CustomerNPCManager& customerNpcManager) {
    _messageManager = messageManager;
    _targetIndicator = uITargetIndicator;
    _customerNpcManager = customerNpcManager;
}

void EvadeState::Enter() {
    _customer->Agent->SetDestination(_customer->exitPos);
    _customer->Agent->Speed += EXTRA_SPEED;
    _customer->Skin->Animator->SetBool("Run", true);
    _customer->Outline->SetEnabled(true);
    _customer->Outline->SetColor(colors::RED);
    _messageManager->DisplayCustomMessage(LocalizationManager::GetTranslate("Text_CustomerEscapingWithoutPaying_Key"),
                                          colors::RED);
    _targetIndicator->Activate(&_customer->TargetUIPos(), colors::CLEAR);
    IsActive = true;
    StateBase::Enter();
}

void EvadeState::Update() {
    if (IsActive && _customer->Agent->HasPath() && _customer->Agent->RemainingDistance() < ExitState::EXIT_DISTANCE) {
        Exit();
    }
}

void EvadeState::Exit() {
    StateBase::Exit();
    // Does nothing for a customer who was hit: it is already marked dead, and its body stays until
    // Death hands it back.
    _customerNpcManager->ReturnNPCToPool(_customer);
    // An outline shows through walls, and the next visit starts with this skin on show.
    _customer->Outline->SetEnabled(false);
    _targetIndicator->Deactivate(&_customer->TargetUIPos());
    IsActive = false;
    // The agent is reused with the NPC, so without this each chase would leave it faster by 1 on
    // later visits.
    _customer->Agent->Speed -= EXTRA_SPEED;
    if (!_customer->IsDead()) {
        _messageManager->ShowNotice("Text_CustomerEscapedWithoutPaying_Key");
    }
}

void EvadeState::OnDestroy() {
    // The scene goes in the middle of a chase.
    if (IsEnabled()) {
        // A static flag outlives the scene, and left set it would still report a chase in the next
        // one.
        IsActive = false;
    }
}

} // namespace game
