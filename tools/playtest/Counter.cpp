/*
 * Works the reservation dialogue, the two payment panels and the shop window by tapping their
 * buttons, and reads the game's objects to learn whether a tap had its effect. A payment goes
 * through OpenPayment(), EnterPayment() and ConfirmPayment() in that order, while FinishPayment()
 * picks up one that was left half done. Buying needs an open shop, so EnterShop() comes before
 * Buy() and LeaveShop() after it. CloseWindows() strings the closing steps together for whichever
 * window is open.
 */
#include "playtest/Counter.h"

#include "engine/device/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shop/PcComponentOffer.h"
#include "game/shop/ProductOffer.h"
#include "playtest/Failure.h"
#include "playtest/Session.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using namespace engine;
using namespace game;

/// A little over the time that a window takes to slide in.
constexpr float SLIDE = 0.55f;

bool IsOpen(const Component& dialogue) {
    // This fits the reservation and sale dialogues. Payment panels are told by ActivePanel()
    // instead, and the shop by IsShowing().
    return dialogue.Object().Get<CanvasGroup>().BlocksRaycasts();
}

template <class Offers, class Asset>
const OfferBase& OfferOf(const Offers& offers, const Asset& asset) {
    // Each entry pairs an offer with its asset, which is compared by address. The asset must be on
    // offer, since the result is used without a test for the end.
    return *std::ranges::find_if(offers, [&](const auto& offer) { return offer.second == &asset; })->first;
}

} // namespace

// The club and the controls are borrowed from the session and the hands, so both must outlive the
// counter.
Counter::Counter(Session& session, Hands& hands)
    : _session(session), _club(session.GetClub()), _hands(hands), _controls(hands.GetControls()) {}

void Counter::OpenReservation(const CustomerNPC& customer) {
    if (!IsOpen(_club.reservation)) {
        _hands.Use(customer.Object(), [&] { return IsOpen(_club.reservation); });
    }
}

void Counter::AnswerReservation() {
    const ClientReservationUI& dialogue = _club.reservation;
    _controls.Tap((dialogue._okBtn->IsInteractable() ? dialogue._okBtn : dialogue._cancelBtn)->Object());
}

void Counter::OpenPayment(const CustomerNPC& customer) {
    _hands.Use(customer.Object(), [&] { return _club.checkout.ActivePanel() != nullptr; });
    _session.Pass(SLIDE);
}

void Counter::EnterPayment() {
    // A panel has to be open here: anything but the terminal, null included, is taken for the cash
    // drawer.
    if (_club.checkout.ActivePanel() == &_club.terminal) {
        TypeBill();
    } else {
        CountChange();
    }
}

void Counter::ConfirmPayment() {
    const bool card = _club.checkout.ActivePanel() == &_club.terminal;
    _controls.Tap((card ? _club.terminal._buttons._okBtn : _club.drawer._buttons._okBtn)->Object());
    if (!_session.WaitUntil([&] { return !_club.checkout.ActivePanel(); }, 1.5f)) {
        throw Setback("the payment is not accepted");
    }
    _session.Pass(SLIDE);
}

void Counter::FinishPayment() {
    // Lets a result that is on show finish first. If no panel is left after that, the payment was
    // already done; otherwise it is entered and confirmed from here.
    const auto isReady = [&] {
        return !_club.checkout.ActivePanel() || !_club.checkout.ActivePanel()->IsShowingResult();
    };
    _session.WaitUntil(isReady, 1.5f);
    if (_club.checkout.ActivePanel()) {
        EnterPayment();
        ConfirmPayment();
    }
}

void Counter::EnterShop() {
    if (!_club.shopWindow.IsShowing()) {
        _hands.Use(_club.admin.Object(), [&] { return _club.shopWindow.IsShowing(); });
        _session.Pass(SLIDE);
    }
}

void Counter::ShowOffers(std::string_view category, std::string_view subCategory) {
    // Both names must exist in the shop, as neither lookup is tested.
    CategoryView& tab = *_club.shopWindow.GetCategoryByName(category);
    const SubCategoryView& subTab =
        *std::ranges::find(tab._subCategories, subCategory, &SubCategoryView::SubCategoryName);
    // The tab comes before its sub-tab, whose state is read only once the tab above it is showing.
    // One that already shows is not tapped.
    for (const ShopTab* one : std::initializer_list<const ShopTab*>{&tab, &subTab}) {
        if (!one->_view->IsActive()) {
            _controls.Tap(one->_button->Object());
        }
    }
}

bool Counter::Buy(const PCComponentConfig& component) {
    ShowOffers("Pc Components", ToString(component.componentType()));
    return PressBuy(OfferOf(_club.shop.PcOfferCategories(), component));
}

bool Counter::Buy(const ProductData& product) {
    // Any product type other than Drink is looked for under Snacks.
    ShowOffers("Products", product.productType() == ProductData::ProductType::Drink ? "Drinks" : "Snacks");
    return PressBuy(OfferOf(_club.shop.ProductOfferCategories(), product));
}

void Counter::LeaveShop() {
    _controls.Tap("Close shop");
    // Waits for the player's control rather than for the window, so that the caller can walk on at
    // once.
    if (!_session.WaitUntil([&] { return _club.player.HasControl(); }, 1)) {
        throw Setback("the shop does not close");
    }
}

void Counter::CloseSettings() {
    // Find() does not wait, so closed settings cost no time and raise no Setback, as a tap by name
    // would.
    if (const SceneObject* close = _controls.Find("CloseSettings")) {
        _controls.Tap(*close);
    }
}

void Counter::CloseWindows() {
    CloseSettings();
    if (IsOpen(_club.sale)) {
        _controls.Tap(_club.sale._cancleBtn->Object());
    }
    if (IsOpen(_club.reservation)) {
        AnswerReservation();
    }
    if (_club.shopWindow.IsShowing()) {
        LeaveShop();
    }
    // Needs no test before it, because it does nothing when no panel is open.
    FinishPayment();
}

void Counter::TypeBill() {
    const CardPaymentPanelButtons& keys = _club.terminal._buttons;
    // Keeps what is already typed if it begins the bill. For a bill of 12.5 with 12 entered, only
    // .5 is typed; with 13 entered, the panel is cleared and all of 12.5 is typed. The invariant
    // format gives the '.' that the loop below looks for.
    const std::string bill = Culture::InvariantFixed(_club.terminal.TotalAmount(), 1);
    if (!bill.starts_with(_club.terminal.EnteredAmount())) {
        _controls.Tap(keys._clearBtn->Object());
    }
    // substr() throws when it starts past the end, so the start is capped at the length of the
    // bill.
    for (const char key : bill.substr(std::min(bill.size(), _club.terminal.EnteredAmount().size()))) {
        _controls.Tap((key == '.' ? keys._dotBtn : keys._numberButtons[key - '0'])->Object());
    }
}

void Counter::CountChange() {
    const CashPaymentButtons& keys = _club.drawer._buttons;
    const std::pair<long, const Button*> pieces[] = {
        {5000, keys._50BillBtn}, {2000, keys._20BillBtn}, {1000, keys._10BillBtn}, {500, keys._5BillBtn},
        {100, keys._1BillBtn},   {50, keys._50CBtn},      {20, keys._20CBtn},      {10, keys._10CBtn},
        {5, keys._5CBtn},        {1, keys._1CBtn}};
    const auto centsOwed = [&] {
        // Rounds to whole cents, so that a float difference a hair below a cent does not lose it.
        // The result is negative when too much has been laid out.
        return std::lround((_club.drawer.ChangeAmount() - _club.drawer.GivingAmount()) * 100);
    };
    if (centsOwed() < 0) {
        _controls.Tap(keys._clearBtn->Object());
    }
    // Asked again, because clearing changes the sum that has been given.
    long owed = centsOwed();
    // The pieces must stay sorted from large to small. For 37.41 owed, 3741 cents become 20, 10,
    // 5, 1 and 1, then 20, 20 and 1 cents. The 1 cent piece brings any rest down to 0.
    for (const auto& [cents, key] : pieces) {
        for (; owed >= cents; owed -= cents) {
            _controls.Tap(key->Object());
        }
    }
}

bool Counter::PressBuy(const OfferBase& offer) {
    // A purchase shows as one more occupied box, so the count has to be taken before the tap.
    const std::size_t delivered = _club.shop.GetOccupiedBoxes().size();
    _controls.ScrollTo(offer._buyButton->Object());
    _controls.Tap(offer._buyButton->Object());
    return _club.shop.GetOccupiedBoxes().size() > delivered;
}

} // namespace playtest
