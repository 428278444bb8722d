/*
 * Tests the services that tie the engine to its device: locale and number formats, the analytics
 * log and advertisements. Creating a Culture also decides how the static General and Fixed write
 * numbers, so each test creates the one it needs before it formats. The log is checked through its
 * file in the test's folder, and advertisements through a listener that writes down what it hears.
 */
#include "engine/device/AdvertisementCard.h"
#include "engine/device/Advertising.h"
#include "engine/device/Analytics.h"
#include "engine/device/Culture.h"
#include "tests/support/EngineTest.h"

#include <array>

namespace {

using namespace engine;
using DeviceTest = support::EngineTest;

TEST_F(DeviceTest, ALocaleGivesLanguageCountryAndSeparator) {
    // The expected text joins language, country and a formatted 12.3. A locale without a country
    // leaves two spaces in a row, and "C" falls back to American English.
    for (const auto& [locale, expected] : {std::pair{"ru_RU.UTF-8", "ru RU 12,3"},
                                           {"de_DE@euro", "de DE 12,3"},
                                           {"es_MX", "es MX 12.3"},
                                           {"tr", "tr  12,3"},
                                           {"C.UTF-8", "en US 12.3"}}) {
        const Culture culture(locale);
        EXPECT_EQ(culture.Language() + " " + culture.Country() + " " + Culture::General(12.3f), expected);
    }
}

TEST_F(DeviceTest, EachCategoryOfTheEnvironmentIsReadApart) {
    setenv("LANG", "tr_TR.UTF-8", 1);
    setenv("LC_ALL", "", 1);
    unsetenv("LC_MESSAGES");
    setenv("LC_NUMERIC", "en_GB", 1);
    const Culture mixed;
    // With LC_MESSAGES unset, the language comes from LANG, while LC_NUMERIC alone decides the
    // separator. LC_ALL, set to Portuguese below, overrides both.
    EXPECT_EQ(mixed.GetSystemLanguage(), SystemLanguage::Turkish);
    EXPECT_EQ(Culture::Fixed(150, 2), "150.00");

    setenv("LC_ALL", "pt_PT", 1);
    const Culture overridden;
    EXPECT_EQ(overridden.Language(), "pt");
    EXPECT_EQ(Culture::Fixed(150, 2), "150,00");
}

TEST_F(DeviceTest, NumbersAreWrittenPlainlyAndParsedStrictly) {
    const Culture german("de_DE");
    EXPECT_EQ(Culture::General(1500000), "1500000");
    EXPECT_EQ(Culture::General(-0.0f), "0");
    // What rounds to zero loses its minus sign, while -0.5 keeps it.
    EXPECT_EQ(Culture::Fixed(-0.001f, 2), "0,00");
    EXPECT_EQ(Culture::Fixed(-0.5f, 2), "-0,50");
    EXPECT_EQ(Culture::InvariantFixed(12.3f, 1), "12.3");

    for (const char* text : {"0.5", ".5", " +00.50 ", "5e-1"}) {
        EXPECT_EQ(Culture::ParseInvariant(text), 0.5f) << text;
    }
    EXPECT_EQ(Culture::ParseInvariant("12."), 12.0f);
    for (const char* text : {"", " ", ".", "1.2.3", "+-1", "nan", "1e99"}) {
        // Parsing gives nothing at all rather than a partial or special value: 1e99 is well formed
        // but too large for a float.
        EXPECT_EQ(Culture::ParseInvariant(text), std::nullopt) << text;
    }
}

TEST_F(DeviceTest, AnalyticsKeepsOneLineForEachEventAcrossRuns) {
    Analytics::Current().LogEvent("first");
    Relaunch();
    const std::array<AnalyticsParameter, 1> parameters{{{"table", 2}}};
    Analytics::Current().LogEvent("second", parameters);

    EXPECT_EQ(folder.Read("analytics.jsonl"),
              "{\"event\":\"first\"}\n{\"event\":\"second\",\"parameters\":{\"table\":2}}\n");

    // Imitates a run that broke off in the middle of a line. The next event must start on a line
    // of its own, so that only the broken one is lost.
    folder.Write("analytics.jsonl", "{\"event\":\"fir");
    Analytics::Current().LogEvent("third");
    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"event\":\"fir\n{\"event\":\"third\"}\n");
}

struct Viewer : Component, AdvertisingListener {
    using Text = const std::string&;

    void OnInitializationComplete() override {}
    void OnInitializationFailed(Text, Text) override {}
    void OnAdLoaded(Text) override {}
    void OnAdFailedToLoad(Text, Text, Text) override {}
    // Only the callbacks about showing are recorded, in order and separated by spaces, so one
    // comparison checks both their number and their sequence.
    void OnShowFailure(Text, Text, Text) override { heard += "failure "; }
    void OnShowStart(Text) override { heard += "start "; }
    void OnShowClick(Text) override {}
    void OnShowComplete(Text, AdCompletion) override { heard += "complete "; }

    std::string heard;
};

TEST_F(DeviceTest, AnAdvertisementPausesUntilItsCardIsClosedOrTheSceneGoes) {
    auto& viewer = Scene().AddObject("Viewer").Add<Viewer>();
    Advertising::Current().Show("break", viewer);
    // Nothing can build a card yet, so showing fails and must not leave the game paused.
    EXPECT_FALSE(App().IsPaused());

    Action close;
    Scene().GetSystem<AdvertisementCard>().build = [&](SceneObject&, const Action& closeCard, const Action&) {
        close = closeCard;
    };
    Advertising::Current().Show("break", viewer);
    EXPECT_TRUE(App().IsPaused());
    close();
    // The second call must do nothing; otherwise "complete" would be heard twice.
    close();
    EXPECT_FALSE(App().IsPaused());
    EXPECT_EQ(viewer.heard, "failure start complete ");

    Advertising::Current().Show("break", viewer);
    App().RequestReload();
    // The request takes effect during the step. The card is still open then, and nobody is left to
    // close it, so the pause has to end with the scene.
    Step();
    EXPECT_FALSE(App().IsPaused());
}

} // namespace
