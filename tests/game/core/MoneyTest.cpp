/*
 * Books sums on the account and checks the balance, its label, the pop-ups, the sounds and what
 * survives a new launch. Each test launches the club itself, since what is stored beforehand
 * decides the opening balance.
 */
#include "content/catalogue/Sounds.h"
#include "engine/ui/Label.h"
#include "game/core/MoneyManager.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Feedback.h"

using game::MoneyManager;

namespace {

class Money : public support::ClubTest {
protected:
    std::string Balance() { return The<MoneyManager>()._moneyText->Text(); }
};

TEST_F(Money, EveryBookingIsRoundedShownAndHeard) {
    Launch();
    const support::Feedback feedback;
    auto& account = The<MoneyManager>();
    EXPECT_EQ(Balance(), "150.00$");

    account.IncreaseMonney(12.345f);
    account.DecreaseMonney(0.125f);
    Wait(0.5f);
    // 150 + 12.35 - 0.12: each sum is rounded before it is booked.
    EXPECT_EQ(account.Money(), 162.23f);
    EXPECT_TRUE(Shows("+12.35$"));
    EXPECT_TRUE(Shows("-0.12$"));
    EXPECT_EQ(feedback.sounds, (std::vector{content::sounds::MONEY_EARNED, content::sounds::MONEY_SPENT}));

    account.DecreaseMonney(162.23f);
    EXPECT_EQ(Balance(), "0.00$");
    for (int dime = 0; dime < 30; ++dime) {
        account.DecreaseMonney(0.1f);
    }
    // Thirty plain float subtractions of 0.1 would drift; rounding each time lands exactly on -3.
    EXPECT_EQ(account.Money(), -3);
}

TEST_F(Money, ReachesTheDiskWithTheSaveSignalAndNotBefore) {
    Launch();
    The<MoneyManager>().DecreaseMonney(20.5f);
    Save();
    The<MoneyManager>().DecreaseMonney(100);
    Launch(Tutorial::Completed, "ru_RU.UTF-8");
    // 150 - 20.5; the 100 spent after the save is lost.
    EXPECT_EQ(Balance(), "129,50$");
}

TEST_F(Money, AnUnusableBalanceStartsOverWithAWarning) {
    // Text, null and a number too large for a float.
    for (const std::string stored : {"\"plenty\"", "null", "1e300"}) {
        SCOPED_TRACE(stored);
        log.warnings.clear();
        folder.Write("preferences.json", "{\"Money\": " + stored + "}");
        Launch();
        The<MoneyManager>().IncreaseMonney(1);
        EXPECT_EQ(Balance(), "151.00$");
        EXPECT_EQ(log.warnings.size(), 1U);
    }
}

} // namespace
