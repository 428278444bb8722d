/*
 * Checks how a translation table is read from XML and how a text is then found by key and
 * language. The parsing tests write a small document to disk, load it, and compare the whole table
 * as well as the errors that were logged. The other tests launch the club and ask
 * LocalizationManager for texts, with the warnings as the second result. The log gathers entries
 * over a whole test, so a test clears it before the part that it counts.
 */
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/TranslationTable.h"
#include "tests/support/ClubTest.h"

using namespace game;

namespace {

class Localization : public support::ClubTest {
protected:
    TranslationTable Read(const std::string& xml) {
        folder.Write("texts.xml", xml);
        return LoadLocalization(folder.Path() / "texts.xml");
    }
};

// Names are case-sensitive, so "Twice" and "twice" are two keys. A repeated key replaces the whole
// list: {"old", "older"} becomes {"new"} and keeps no second entry. Within the list, nested text
// is joined ("R&" and "D" give "R&D"), a comment counts as an entry, an empty node gives an empty
// text, and CDATA joins the character reference after it.
TEST_F(Localization, EveryNodeIsATranslationAndTheLaterEntryWins) {
    const TranslationTable table = Read(R"(<Keys>
        <Any Name="Twice"><Translates><a>old</a><b>older</b></Translates></Any>
        <Other Name="twice">
          <Translates> <a>R&amp;<b>D</b></a> <!--note--> <c/> <d><![CDATA[<color=red>]]>&#1071;</d> </Translates>
        </Other>
        <Any Name="Twice"><Translates><a>new</a></Translates></Any>
      </Keys>)");
    EXPECT_EQ(table, (TranslationTable{{"Twice", {"new"}}, {"twice", {"R&D", "note", "", "<color=red>Я"}}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Localization, AFaultIsOneErrorAndKeepsWhatCameBeforeIt) {
    const std::string good = R"(<Keys><K Name="Good"><Translates><en>yes</en></Translates></K>)";
    // This entry is well formed but follows the fault, so its absence from the result shows that
    // reading stops there.
    const std::string late = R"(<K Name="Late"><Translates><en>no</en></Translates></K></Keys>)";
    const TranslationTable kept{{"Good", {"yes"}}};
    const std::pair<std::string, TranslationTable> cases[] = {
        {"", {}},
        {"<Texts/>", {}},
        {good, kept},
        {good + "<K><Translates/></K>" + late, kept},
        {good + R"(<K Name="Bare"/>)" + late, kept},
        {good + "<!-- a comment -->" + late, kept},
        {good + "<K Name=Unquoted>" + late, kept},
        {good + R"(<K Name="Cut"><Translates><en>half a sen)", kept},
    };
    for (const auto& [xml, expected] : cases) {
        SCOPED_TRACE(xml);
        log.errors.clear();
        EXPECT_EQ(Read(xml), expected);
        // The next line reads the first error, so an empty list has to end the test here.
        ASSERT_EQ(log.errors.size(), 1U);
        EXPECT_NE(log.errors.front().find("texts.xml"), std::string::npos);
    }
    EXPECT_TRUE(LoadLocalization(folder.Path() / "missing.xml").empty());
    EXPECT_EQ(log.Count("missing.xml"), 1);
}

TEST_F(Localization, OnlyTheExactLocalePicksALanguage) {
    struct Case {
        const char* locale;
        const char* text;
        int warnings;
    };
    for (const auto& [locale, text, warnings] : {Case{"ru_RU.UTF-8", "Открыто", 0},
                                                 {"pt_BR.UTF-8", "Club open", 1},
                                                 {"pt_PT", "Aberto", 0},
                                                 {"de_AT", "Club open", 1}}) {
        SCOPED_TRACE(locale);
        Launch(Tutorial::Completed, locale);
        EXPECT_TRUE(Shows(text));
        // Drops whatever the launch logged, so that only the explicit call below is counted.
        log.warnings.clear();
        LocalizationManager::SetLanguageFromSystem();
        EXPECT_EQ(log.Count("Язык системы не найден"), warnings);
    }
}

TEST_F(Localization, WhatIsMissingReadsAsItsKeyAndOnlyAMissingLanguageWarns) {
    Launch();
    EXPECT_EQ(LocalizationManager::GetTranslate("Text_Unknown_Key"), "Text_Unknown_Key");
    EXPECT_EQ(LocalizationManager::GetTranslate("Text_Sell_Key", 2), "Sat");
    EXPECT_TRUE(log.warnings.empty());

    // Index 6 and index -2 both lie outside the languages. Each falls back to the key and warns
    // once, which makes the two warnings counted below.
    EXPECT_EQ(LocalizationManager::GetTranslate("Text_Sell_Key", 6), "Text_Sell_Key");
    EXPECT_EQ(LocalizationManager::GetTranslate("Text_Sell_Key", -2), "Text_Sell_Key");
    EXPECT_EQ(log.Count("Перевод не назначен!"), 2);
}

} // namespace
