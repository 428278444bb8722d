/*
 * Checks the way from a customer's bill to the credited money, by card and by cash. Owing gives a
 * customer a bill of a chosen size, CheckoutManager::ProcessPayment opens the terminal or the
 * till, and Press taps the keys by their object names. An accepted sum is credited only after a
 * delay, and a refused one blocks the keys for a moment, so the tests are full of timed waits.
 * ExpectResponses checks the sounds and haptic pulses of single keys.
 */
#include "content/catalogue/Products.h"
#include "content/catalogue/Sounds.h"
#include "engine/ui/Label.h"
#include "game/club/Table.h"
#include "game/core/PlayerController.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"
#include "game/payment/CheckoutManager.h"
#include "game/payment/PaymentItem.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "tests/game/customers/VisitTest.h"
#include "tests/support/Feedback.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using namespace game;

TEST(GameTimeCost, RoundsInSinglePrecisionWithTiesToEven) {
    const std::tuple<int, float, float> cases[] = {{60, 1.5f, 1.5f}, {30, 2.5f, 1.2f},  {15, 1.0f, 0.2f},
                                                   {45, 3.0f, 2.2f}, {150, 1.7f, 4.2f}, {90, 1.3f, 2.0f},
                                                   {10, 0.3f, 0.1f}, {25, 1.8f, 0.7f},  {0, 7.0f, 0.0f}};
    for (const auto& [minutes, rate, cost] : cases) {
        EXPECT_EQ(CheckoutManager::CalculateGameTimeCost(minutes, rate), cost) << minutes << " min at " << rate;
    }
}

class PaymentTest : public support::VisitTest {
protected:
    /// A customer who stands aside, and owes exactly that for something served.
    CustomerNPC& Owing(float bill) {
        _served = *content::AllProducts().front();
        _served._profitPercentage = 100;
        // The profit of 100 percent doubles the price per piece, hence the half: for 12.3 a piece
        // costs 6.15 and sells for 12.3. Selling prices are rounded to tenths, so a bill must be a
        // whole number of tenths.
        _served._boxPrice = bill / 2 * static_cast<float>(_served.Capacity(ContainerType::Box));
        CustomerNPC& customer = *Scene().FindObject("Customer_1")->Find<CustomerNPC>();
        customer.Table = FirstTable();
        // The customer keeps this address, so the product is a member of the fixture and not a
        // local. Another call changes it in place.
        customer.RequestProduct = &_served;
        EXPECT_EQ(customer.CalculateTotalAmount(), bill);
        return customer;
    }

    /// Opens the till again and again, until the customer happens to hand over that sum.
    void ReceiveCash(float bill, float received) {
        CustomerNPC& customer = Owing(bill);
        for (int attempt = 0; attempt < 200; ++attempt) {
            The<CheckoutManager>().ProcessPayment(false, customer);
            // The sums are compared exactly, so the expected one must be a value the till really
            // produces. The wait then lets the panel slide in.
            if (Till().ReceivedAmount() == received) {
                Wait(0.6f);
                return;
            }
        }
        // A fatal failure leaves only this helper; the calling test goes on.
        FAIL() << received << " is never handed over";
    }

    void Press(const std::string& prefix, const std::string& keys) {
        std::istringstream names(keys);
        // Keys are split at white space, and the prefix completes each name: "Card" and "1 Dot"
        // tap Card1 and CardDot. An empty list taps nothing.
        for (std::string name; names >> name;) {
            Tap(prefix + name);
        }
    }

    // What one key must cause: the sounds in the order they are played, and the number of light
    // haptic pulses within the time watched.
    struct Response {
        const char* key;
        std::vector<engine::AudioClip> sounds;
        long pulses;
        float watched = 0.2f; ///< seconds
    };

    /// Presses the keys in turn. The panel's milestone is reached by the last of them.
    void ExpectResponses(std::initializer_list<Response> responses, std::string_view milestone) {
        for (const Response& response : responses) {
            SCOPED_TRACE(testing::Message() << "key " << &response - responses.begin() << ", " << response.key);
            EXPECT_FALSE(AnalyticsEventLogger::HasEventBeenLogged(milestone));
            // A new recorder for each key, so that nothing carries over from the key before.
            const support::Feedback feedback;
            Tap(response.key);
            Wait(response.watched);
            EXPECT_EQ(feedback.sounds, response.sounds);
            EXPECT_EQ(feedback.pulses, std::vector(response.pulses, engine::HapticPreset::LightImpact));
        }
        EXPECT_TRUE(AnalyticsEventLogger::HasEventBeenLogged(milestone));
    }

    CardPaymaentPanel& Terminal() { return The<CardPaymaentPanel>(); }
    CashPaymentPanel& Till() { return The<CashPaymentPanel>(); }

private:
    // Referred to by the customer through RequestProduct for as long as the payment lasts.
    ProductData _served;
};

TEST_F(PaymentTest, TerminalAcceptsOnlyKeysThatMakeAnAmount) {
    The<CheckoutManager>().ProcessPayment(true, Owing(12.3f));
    Wait(0.6f);
    std::string heard;
    Terminal().OnButtonPressed.Add(&Terminal(), [&](const std::string& key) { heard += key; });

    // Keys, the display they leave and the events they raise. A dot needs a digit before it and is
    // taken once, though it may be typed again after being deleted. Deleting the last digit is
    // reported as Clear. Ten digits are the limit, yet a dot still fits behind them.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Dot Delete Ok", "0.00", "Ok"},
        {"1 Dot 5 Dot Delete Dot", "1.", "1.5Del"},
        {"1 Dot Delete Dot", "1.", "1.Del."},
        {"7 Delete", "0.00", "7Clear"},
        {"1 2 3 4 5 6 7 8 9 0 1 Dot", "1234567890.", "1234567890."},
    };
    for (const auto& [keys, display, events] : cases) {
        Terminal().Clear();
        // Emptied after the display, so that an event raised by Clear itself is not counted.
        heard.clear();
        Press("Card", keys);
        EXPECT_EQ(Terminal()._displayText->Text(), display) << keys;
        EXPECT_EQ(heard, events) << keys;
    }
    // 10 is not a digit key. The call must throw before it locks anything, which the check of
    // CardOk confirms.
    EXPECT_THROW(Terminal().LockAllExceptNumber(10), std::out_of_range);
    EXPECT_TRUE(CanTap("CardOk"));
}

TEST_F(PaymentTest, WrongAmountCanBeCorrectedAndTheRightOneIsCreditedASecondLater) {
    const float money = Money();
    The<CheckoutManager>().ProcessPayment(true, Owing(12.3f));
    Wait(0.6f);
    EXPECT_FALSE(The<PlayerController>().HasControl());
    EXPECT_EQ(Terminal()._totalText->Text(), "12.3$");
    EXPECT_EQ(Scene().FindAll<PaymentItem>().size(), 2U);

    // 12.4 is refused, and Clear and 9 come while the refusal still blocks the keys, so the
    // display keeps the wrong amount.
    Press("Card", "1 2 Dot 4 Ok Clear 9");
    Wait(1.1f);
    EXPECT_EQ(Terminal()._displayText->Text(), "12.4");
    // By now the keys work again: Delete leaves "12.", and 3 and 0 make it 12.30. The second Ok
    // must not credit the bill twice.
    Press("Card", "Delete 3 0 Ok Ok");
    Wait(0.8f);
    EXPECT_EQ(Money(), money);
    Wait(2);
    EXPECT_FLOAT_EQ(Money(), money + 12.3f);
    EXPECT_TRUE(The<PlayerController>().HasControl());
    EXPECT_TRUE(Scene().FindAll<PaymentItem>().empty());
    EXPECT_EQ(Terminal().EnteredAmount(), "");
}

TEST_F(PaymentTest, CashIsTheBillOrANoteOnTopOfIt) {
    CustomerNPC& customer = Owing(12.3f);
    std::set<std::string> received;
    // The sum is drawn anew each time the till is shown; 200 draws make it all but certain that
    // each possible one turns up. The four larger sums are 11 plus a note of 5, 10, 20 or 50.
    for (int attempt = 0; attempt < 200; ++attempt) {
        Till().Show(customer);
        received.insert(Till()._receivedText->Text());
    }
    EXPECT_EQ(received, (std::set<std::string>{"12.30", "16.00", "21.00", "31.00", "61.00"}));
}

TEST_F(PaymentTest, ExtraChangeComesOffTheTakings) {
    struct Case {
        float bill;
        float received;
        const char* given;
        const char* shown;
        std::optional<float> credited;
    };
    // For 12.3 out of 31 the change due is 18.70. Giving 20 is 1.30 too much, which leaves 11 of
    // the bill. Giving 50 where 3.70 is due would cost more than the bill, so the takings stop at
    // 0. With 18.50 the customer is short of 0.20 and the payment is refused, which is what an
    // empty credited stands for.
    const Case cases[] = {
        {12.3f, 12.3f, "", "<color=green>$0.00", 12.3f},
        {12.3f, 31, "Bill10 Bill5 Bill1 Bill1 Bill1 Coin50 Coin20", "<color=green>$18.70", 12.3f},
        {12.3f, 31, "Bill20", "<color=red>$20.00", 11},
        {12.3f, 16, "Bill50", "<color=red>$50.00", 0},
        {0.5f, 4, "Bill5 CashClear Bill1 Bill1 Bill1 Coin50 Coin1 CashBack", "<color=green>$3.50", 0.5f},
        {12.3f, 31, "Bill10 Bill5 Bill1 Bill1 Bill1 Coin50", "<color=yellow>$18.50", std::nullopt},
    };
    for (const Case& payment : cases) {
        SCOPED_TRACE(payment.given);
        const float money = Money();
        ReceiveCash(payment.bill, payment.received);
        Press("", payment.given);
        EXPECT_EQ(Till()._givingText->Text(), std::string(payment.shown) + "</color>");
        Press("Cash", "Ok Ok");
        Wait(1.6f);
        EXPECT_FLOAT_EQ(Money(), money + payment.credited.value_or(0));
        EXPECT_EQ(Till()._totalText->Text(), fmt::format("${}", payment.credited.value_or(payment.bill)));
        EXPECT_EQ(CanTap("CashOk"), !payment.credited);
        // The change laid out stays on the counter only while the payment is still open.
        EXPECT_EQ(Till()._changeSpawnPosition->Children().empty(), payment.credited.has_value());
    }
}

TEST_F(PaymentTest, EveryCardKeySoundsAndOnlyAnAcceptedOnePulses) {
    using namespace content::sounds;
    The<CheckoutManager>().ProcessPayment(true, Owing(5));
    Wait(0.6f);
    // The bill is 5. Dot and Ok on an empty display sound but do not pulse, and neither does Clear
    // while the refusal of 4 blocks the keys. It is watched for a second so that Delete finds them
    // free again.
    ExpectResponses({{"CardDot", {TERMINAL_KEY}, 0},
                     {"CardOk", {TERMINAL_KEY}, 0},
                     {"Card4", {TERMINAL_KEY}, 1},
                     {"CardOk", {PAYMENT_FAILED, TOAST, TERMINAL_KEY}, 0},
                     {"CardClear", {TERMINAL_KEY}, 0, 1},
                     {"CardDelete", {TERMINAL_KEY}, 1},
                     {"Card5", {TERMINAL_KEY}, 1},
                     {"CardOk", {PAYMENT_SUCCESS, TOAST, TERMINAL_KEY, MONEY_EARNED}, 1, 1.2f}},
                    "card_payment");
}

TEST_F(PaymentTest, TheDrawerSoundsLikeWhatIsTakenFromIt) {
    using namespace content::sounds;
    ReceiveCash(12, 16);
    // The change due is 4. Back has nothing to undo at first, while Clear pulses even on an empty
    // drawer. The 0.50 is refused and taken back, and the 5 is accepted although it is too much.
    ExpectResponses({{"CashBack", {CLICK}, 0},
                     {"CashClear", {CLICK}, 1},
                     {"Coin50", {COIN}, 1},
                     {"CashOk", {PAYMENT_FAILED, TOAST, CLICK}, 0, 1.1f},
                     {"CashBack", {CLICK}, 1},
                     {"Bill5", {BANKNOTE}, 1},
                     {"CashOk", {PAYMENT_SUCCESS, TOAST, CLICK, MONEY_EARNED}, 2, 1.2f}},
                    "cash_payment");
}

TEST_F(PaymentTest, TenDimesMakeExactlyADollar) {
    for (int dime = 0; dime < 10; ++dime) {
        // Adding 0.1f ten times in plain single precision gives slightly more than 1, so the till
        // has to keep its sum free of that drift.
        Till().EnterValue(0.1f);
    }
    EXPECT_EQ(Till().GivingAmount(), 1.0f);
}

TEST_F(PaymentTest, PanelShownWhileItSlidesOutStaysAndPulsesInFull) {
    CustomerNPC& customer = Owing(5);
    Terminal().Show(customer);
    Wait(0.5f);
    // Shown again in the same moment, the panel must not be closed by the end of the slide it had
    // begun. The total's pulse must also run to its end and leave the scale at 1.
    Terminal().Hide();
    Terminal().Show(customer);
    Wait(1);
    EXPECT_TRUE(CanTap("CardOk"));
    EXPECT_NEAR(Terminal()._totalText->Object().LocalScale().x, 1, 0.01f);
}

} // namespace
