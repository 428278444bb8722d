/*
 * Plays the tutorial by looking at the current step and doing one small thing towards it per call.
 * FollowTutorial() repeats Work() until the game marks the tutorial as completed or a deadline
 * passes. How far a step has got is not remembered but read from the hand, the shelves, the boxes
 * and the open windows, so the work can be taken up again after any disturbance. Setbacks are not
 * counted; the latest is kept for the message when time runs out.
 */
#include "playtest/Pupil.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/tutorial/BuildPCStep.h"
#include "game/tutorial/OnlineShopProductStep.h"
#include "game/tutorial/PulsatingButton.h"
#include "game/tutorial/TableCleaningStep.h"
#include "game/tutorial/TakeAndPlaceMonitorStep.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

constexpr float LONGEST_TUTORIAL = 10 * 60; // game seconds
/// Seconds given to each text before acting on it.
constexpr float READING_TIME = 1;

} // namespace

Pupil::Pupil(Session& session, Hands& hands)
    : _session(session), _club(session.GetClub()), _hands(hands), _counter(session, hands) {}

void Pupil::Work() {
    const TutorialStep* step = _club.tutorial.CurrentStep();
    const std::string text = step ? fmt::format("{}-{}", step->TypeName(), step->DescriptionIndex()) : "";
    // Stores the new text and compares it with the old in one go. The index is part of it, so each
    // further text of the same step also gets its pause and its picture, and is acted on only from
    // the next call.
    if (std::exchange(_lastText, text) != text) {
        _session.Wait(READING_TIME);
        _session.Shot(text);
        return;
    }
    try {
        _counter.CloseSettings();
        // Closing the settings may let the game move on to another step, so the pointer is
        // compared with the current step before it is used.
        if (step && step == _club.tutorial.CurrentStep()) {
            DoWhatIsAsked(*step);
        }
    } catch (const Setback& setback) {
        _lastSetback = setback.what();
        Log::Info("playtest: {} (at {:.0f} s)", _lastSetback, Time::Now());
        _hands.GetPilot().LetGo();
    }
    // Lets time pass even if there was nothing to do, or FollowTutorial() could loop without ever
    // reaching its deadline.
    _session.Wait(0.1f);
}

void Pupil::FollowTutorial() {
    // Measured in game time, so it grows with the speed key: 600 seconds at speed 1, 1800 at speed
    // 3.
    const float deadline = Time::Now() + LONGEST_TUTORIAL * float(_session.GetOptions().speed);
    while (!TutorialManager::IsTutorialCompleted) {
        if (Time::Now() > deadline) {
            throw Failure(fmt::format("the tutorial is stuck at {}; {}", _lastText, _lastSetback));
        }
        Work();
    }
}

void Pupil::DoWhatIsAsked(const TutorialStep& step) {
    // An open shop window comes before whatever the step asks, since it has to be finished with or
    // left first. The checks on checkout and customers come last and serve the steps that have no
    // branch of their own.
    if (_club.shopWindow.IsShowing() || step.TypeName() == "OnlineShopPcComponentStep") {
        Shop();
    } else if (const auto* monitor = dynamic_cast<const TakeAndPlaceMonitorStep*>(&step)) {
        InstallAt(*monitor->_table);
    } else if (const auto* build = dynamic_cast<const BuildPCStep*>(&step)) {
        InstallAt(*build->_table);
    } else if (const auto* cleaning = dynamic_cast<const TableCleaningStep*>(&step)) {
        _hands.Clean(*cleaning->_table);
    } else if (step.TypeName() == "OnlineShopProductStep") {
        ServeDrink();
    } else if (_club.checkout.ActivePanel()) {
        // Finishes a payment that the last branch opened in an earlier call.
        _counter.FinishPayment();
    } else if (const CustomerNPC* guest = _club.WaitingIn("ReservationState")) {
        _counter.OpenReservation(*guest);
        _session.Wait(READING_TIME);
        _session.Shot("reservation");
        _counter.AnswerReservation();
    } else if (const CustomerNPC* payer = _club.WaitingIn("PaymentState")) {
        _counter.OpenPayment(*payer);
        _session.Shot("terminal");
    }
}

void Pupil::InstallAt(const Table& table) {
    // Three calls lead to an installed component: one picks up the box, one opens it and one
    // installs it. Each finds its turn by the state of the hand.
    if (_club.hand.CanPlace()) {
        _hands.Install(table);
    } else if (_club.hand.HasBox()) {
        _hands.OpenBox();
    } else {
        for (const BoxBase* box : _club.Boxes()) {
            // If no component box can be reached, nothing is done and a later call looks again.
            if (ComponentIn(box) && _hands.GetPilot().GetSightlines().Find(box->Object())) {
                _hands.PickUp(*box);
                return;
            }
        }
    }
}

void Pupil::Shop() {
    if (!_club.shopWindow.IsShowing()) {
        _counter.EnterShop();
    } else if (const Image* pulsing = _club.scene.Find<PulsatingButton>()->PulsatingImage()) {
        // The tutorial marks the button it wants by making it pulse, so the purchase needs no
        // list. When none pulses, the shopping is done.
        _hands.GetControls().Tap(pulsing->Object());
    } else {
        _counter.LeaveShop();
    }
}

void Pupil::ServeDrink() {
    // The cast holds only because DoWhatIsAsked() has just checked the type name, with no frame
    // run in between.
    const auto& step = static_cast<const OnlineShopProductStep&>(*_club.tutorial.CurrentStep());
    const Container* inHand = ProductsIn(_club.hand.Box());
    const ShelfContainer* stocked = _club.ShelfWith(step._productData);
    const std::vector<BoxBase*> boxes = _club.Boxes();
    // ProductsIn() serves as the test: a box without products gives null, which counts as false.
    const auto delivery = std::ranges::find_if(boxes, ProductsIn);

    // What is in the hand is settled before anything new is picked up. Read from the bottom of the
    // chain, a tray is taken and served; a delivery is picked up, opened, shelved and, once empty,
    // trashed.
    if (OnlineShopProductStep::IsActive) {
        if (_club.admin.CanInteract()) {
            _counter.EnterShop();
        }
    } else if (_club.hand.IsTrayBox()) {
        _hands.Serve(step._firstNpcPlayGameState->Object().Get<CustomerNPC>());
    } else if (inHand && !_club.hand.CanPlace()) {
        _hands.OpenBox();
    } else if (inHand && inHand->productQuantity > 0) {
        // Prefers a shelf that already holds the product, and otherwise uses the first one that
        // the step names.
        _hands.Shelve(stocked ? *stocked : *step._shielfContainer.front());
    } else if (inHand) {
        _hands.Trash();
    } else if (delivery != boxes.end()) {
        _hands.PickUp(**delivery);
    } else if (stocked && step._firstNpcPlayGameState->PendingRequest()) {
        _hands.TakeTray(*stocked);
    }
}

} // namespace playtest
