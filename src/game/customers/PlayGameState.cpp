/*
 * Takes a customer from the reserved table's seat through a timed play session to payment or
 * evasion. Update watches for arrival, then slides the customer into the seat, counts down to an
 * order and adds up play time. Interact compares the player's tray with the open order. When the
 * time is up, the customer slides out of the seat, and the callback of that slide chooses the next
 * state. The navigation agent is off from sitting down until WalkOn, because tweens move the
 * object in between.
 */
#include "game/customers/PlayGameState.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/club/Table.h"
#include "game/customers/ClientUI.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/EvadeState.h"
#include "game/customers/PaymentState.h"
#include "game/customers/Skin.h"
#include "game/data/ProductData.h"
#include "game/goods/BoxController.h"
#include "game/goods/ProductsManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/MessageManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float SETTLE_TIME = 0.1f; ///< seconds of rest after sitting down or standing up

} // namespace

void PlayGameState::Construct(ProductsManager& productsManager, BoxController& boxController,
                              MessageManager& messageManager) {
    _productsManager = productsManager;
    _boxController = boxController;
    _messageManager = messageManager;
}

void PlayGameState::Enter() {
    StateBase::Enter();
    // The table must be assigned before this state is entered, as the reservation state does.
    _targetPos = _customer->Table->NpcPos().Position();
    _customer->Agent->SetDestination(_targetPos);
}

void PlayGameState::Exit() {
    StateBase::Exit();
    _currentRequestProduct = nullptr;
    _customer->SetWaitingForPlayer(false);
    _canRequestProduct = true;
    _requestProductTimer = 0;
    _gameTime = 0;
}

void PlayGameState::Update() {
    if (!SitAndOrder()) {
        return;
    }
    _gameTime += Time::Delta();
    // The booked number is compared directly with seconds, so a booking of 30 ends after 30
    // seconds of play, in step with the progress bar that got the same number.
    if (_gameTime >= static_cast<float>(_customer->GameTimeInMinutes)) {
        ExitPc();
    }
}

bool PlayGameState::SitAndOrder() {
    // Once _isPlaying is set, this branch is closed and the slide into the seat cannot start
    // twice.
    if (!_isPlaying && _customer->Agent->HasPath() &&
        glm::distance(Object().Position(), _targetPos) < DISTANCE_THRESHOLD) {
        EnterPc();
    }
    // The timer stops at or above its limit and stays there until Exit, so one session places one
    // order at most.
    if (_isPlaying && _canRequestProduct && _requestProductTimer < REQUEST_PRODUCT_TIME) {
        _requestProductTimer += Time::Delta();
        if (_requestProductTimer >= REQUEST_PRODUCT_TIME) {
            RequestProduct();
        }
    }
    return _isPlaying;
}

// Kept apart from TakeSeat so that a subclass can seat the customer without a progress bar.
void PlayGameState::EnterPc() {
    _customer->ClientUI().ShowProgressBar(static_cast<float>(_customer->GameTimeInMinutes));
    TakeSeat();
}

void PlayGameState::TakeSeat() {
    // Playing begins at once, while _isSeated waits for the end of the slide, when the table is
    // told as well.
    _isPlaying = true;
    _customer->Agent->SetEnabled(false);
    _customer->Skin->Animator->SetBool("Typing", true);
    SlideTo(_targetPos, [this] {
        _isSeated = true;
        _customer->Table->EnterClient(_customer);
    });
}

void PlayGameState::ExitPc() {
    _isPlaying = false;
    _isSeated = false;
    _customer->Skin->Animator->SetBool("Typing", false);
    _customer->Table->ExitClient(_customer);

    // The seat is still read after ExitClient, so that call must leave the customer's table set.
    // With the seat at (4, 0, 2) and its right at (1, 0, 0), the customer ends up at (5, 0, 2).
    const SceneObject& seat = _customer->Table->NpcPos();
    SlideTo(seat.Position() + seat.Right(), [this] { NextState(); });

    // Still true if nothing was delivered, even when play ended before an order was placed.
    if (_canRequestProduct) {
        CloseRequest();
        _messageManager->ShowNotice("Text_ClientDidNotReceiveOrder_Key");
    }
}

void PlayGameState::SlideTo(Vec3 position, Action then) {
    const Vec3 facing = _customer->Table->NpcPos().Euler();
    // The turn runs alongside the move and ends halfway through it. The callback follows after
    // 0.25 + 0.1 = 0.35 seconds.
    Sequence(Object())
        .Append(tween::Move(Object(), position, TWEEN_DURATION).SetEase(Ease::InOutQuad))
        .Join(tween::Rotate(Object(), facing, TWEEN_DURATION / 2).SetEase(Ease::InOutSine))
        .AppendInterval(SETTLE_TIME)
        .AppendCallback(std::move(then));
}

void PlayGameState::NextState() {
    const bool tempted = Random::Current().Fork().NextDouble() <= _customer->Skin->EvadeChance();
    // With a chance of 0.2, a draw of 0.15 tempts and one of 0.6 leads to payment. While another
    // evasion is active, even a tempted customer pays.
    if (tempted && !EvadeState::IsActive) {
        WalkOn(_customer->EvadeState());
    } else {
        WalkOn(_customer->PaymentState());
    }
}

void PlayGameState::WalkOn(StateBase& next) {
    // The agent has to be on again before the next state sets a destination, and the old path must
    // go, or a queueing state could take it for an arrival.
    _customer->Agent->SetEnabled(true);
    _customer->Agent->ResetPath();
    _customer->ChangeState(next);
}

void PlayGameState::RequestProduct() {
    if (_productsManager) {
        Order(*Random::Current().Pick(_productsManager->AllProductsData()));
    }
}

void PlayGameState::Order(const ProductData& product) {
    _currentRequestProduct = &product;
    _customer->ClientUI().ShowRequest(product.ProductSprite(), 0);
    _customer->SetWaitingForPlayer(true);
    onRequestProduct.Raise(&product);
}

bool PlayGameState::IsOfferedTray() const {
    // The flag also holds before the order is placed, when _currentRequestProduct is still null.
    return _canRequestProduct && _boxController->HasBox() && _boxController->IsTrayBox();
}

void PlayGameState::Interact() {
    if (!IsOfferedTray()) {
        _messageManager->ShowNotice("Text_CustomerWantsOrder_Key");
    } else if (_boxController->ProductData() != _currentRequestProduct) {
        _messageManager->ShowNotice("Text_CustomerWrongOrder_Key");
    } else {
        TakeProduct();
    }
}

void PlayGameState::OnRay(bool isRay) {
    if (IsOfferedTray()) {
        _customer->ShowPointedAt(isRay);
    }
}

void PlayGameState::TakeProduct() {
    // Closing the request leaves _currentRequestProduct set, which the lines below rely on; only
    // Exit clears it.
    CloseRequest();
    _customer->Table->AddProduct(_currentRequestProduct);
    _customer->RequestProduct = _currentRequestProduct;
    onTakeProduct.Raise(_currentRequestProduct);
    AnalyticsEventLogger::LogOnce("deliver_snack");
}

void PlayGameState::CloseRequest() {
    _customer->ClientUI().HideRequest();
    _customer->SetWaitingForPlayer(false);
    // This makes PendingRequest return null and blocks further orders until Exit sets the flag
    // again.
    _canRequestProduct = false;
}

} // namespace game
