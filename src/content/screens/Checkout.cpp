#include "content/screens/Checkout.h"

#include "content/catalogue/Sounds.h"
#include "content/screens/CardTerminal.h"
#include "content/screens/CashDrawer.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"
#include "game/payment/CheckoutManager.h"
#include "game/payment/PaymentManager.h"

namespace content {

namespace {

/// What slides up from the bottom of the screen. It fills no more than the 1000 units that it slides.
Widget SlidingPanel(Widget screen, const std::string& name) {
    return screen.Group(name + "Group").Hidden().Group(name).At(anchor::BOTTOM, {0, 0}, {1920, 1000});
}

} // namespace

void AddCheckout(engine::Scene& scene) {
    const Widget screen = Widget::Screen(scene, "Payment", ScreenOrder::Payment);
    screen.Add<game::PaymentManager>();
    screen.Add<game::CheckoutManager>();

    for (game::PaymaentPanel* panel :
         std::initializer_list<game::PaymaentPanel*>{&AddCardTerminal(SlidingPanel(screen, "CardPayment")),
                                                     &AddCashDrawer(SlidingPanel(screen, "CashPayment"))}) {
        panel->_successSfx = sounds::PAYMENT_SUCCESS;
        panel->_failedSfx = sounds::PAYMENT_FAILED;
    }
}

} // namespace content
