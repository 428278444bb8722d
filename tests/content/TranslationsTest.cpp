/*
 * Compares the localization file with the keys in use and checks the texts themselves. Keys are
 * gathered from the game's sources, the catalogue, the cast, the tutorial steps and the labels of
 * a freshly built club, and the two sets must agree in both directions. The other tests check
 * Spanish punctuation and measure the instructor's texts against the panel, using the table that
 * the fixture loads.
 */
#include "content/catalogue/Cast.h"
#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/world/ClubScene.h"
#include "engine/storage/Files.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/TextLayout.h"
#include "game/presentation/LocalizationManager.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/TutorialStep.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Text.h"

#include <algorithm>
#include <fstream>
#include <set>

using namespace engine;
using game::LocalizationManager;

namespace {

using Keys = std::set<std::string>;

/// The whole keys that stand in quotes in the game's sources.
Keys KeysInSources() {
    Keys keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_FOLDER)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream file(entry.path());
        // Splitting at each quote makes a quoted text a piece of its own: `Get("Text_A_Key")`
        // gives `Get(`, `Text_A_Key` and `)`.
        for (std::string text; std::getline(file, text, '"');) {
            // A bare prefix or a piece with a brace or angle bracket, such as `Text_{}_Key`, is a
            // pattern to be filled in and not a whole key.
            if (text.starts_with("Text_") && text != "Text_" && text.find_first_of("{<") == text.npos) {
                keys.insert(text);
            }
        }
    }
    return keys;
}

Keys KeysInCatalogue() {
    Keys keys;
    for (const auto* model : content::AllComponents()) {
        keys.insert({model->_name, model->_descriptionKey});
        for (const auto& review : model->Review()) {
            keys.insert({review._nameKey, review._textKey});
        }
    }
    for (const auto* product : content::AllProducts()) {
        keys.insert({product->_productNameKey, product->_descriptionInfoKey});
    }
    for (const content::Character& character : content::Cast()) {
        keys.insert(character.NameKey());
        std::ranges::copy(character.LineKeys(), std::inserter(keys, keys.end()));
    }
    return keys;
}

/// The club before its first frame, when labels still hold their keys.
class Translations : public support::EngineTest {
protected:
    void SetUp() override { Load(content::BuildClubScene); }

    Keys InstructorKeys() {
        Keys keys;
        for (const auto* step : Scene().FindAll<game::TutorialStep>()) {
            keys.insert(step->_stepDescription.begin(), step->_stepDescription.end());
        }
        return keys;
    }

    const game::TranslationTable table = game::LoadLocalization(AssetPath("localization.xml"));
};

TEST_F(Translations, TheFileHoldsExactlyTheKeysInUseInSixLanguagesThatTheFontCanDraw) {
    Keys used = KeysInSources();
    used.merge(KeysInCatalogue());
    used.merge(InstructorKeys());
    for (const Label* label : Scene().FindAll<Label>()) {
        // Labels with plain text, such as numbers, are not keys and are passed over.
        if (label->Text().starts_with("Text_")) {
            used.insert(label->Text());
        }
    }

    // This loop finds keys without a translation; the next one finds translations without a use.
    for (const std::string& key : used) {
        EXPECT_TRUE(table.contains(key)) << key << " is missing";
    }
    const std::string xml = ReadFile(AssetPath("localization.xml"));
    for (const auto& [key, translations] : table) {
        // Searched in the raw file, as the loaded table has one entry per key. The quotes keep
        // `Text_A` from matching inside `Text_AB`.
        EXPECT_EQ(xml.find('"' + key + '"'), xml.rfind('"' + key + '"')) << key << " is there twice";
        EXPECT_TRUE(used.contains(key)) << key << " is unused";
        EXPECT_EQ(translations.size(), LocalizationManager::LANGUAGE_CODES.size()) << key;
        for (const std::string& text : translations) {
            EXPECT_FALSE(text.empty()) << key;
            for (const FontWeight weight : {FontWeight::Medium, FontWeight::Bold}) {
                // Glyph 0 is what a font gives for a character that it lacks, so even one means a
                // gap in the text.
                EXPECT_EQ(std::ranges::count(Font::Text(weight).Shape(text), 0U, &ShapedGlyph::glyph), 0) << text;
            }
        }
    }
}

TEST_F(Translations, SpanishOpensEveryExclamationAndQuestionThatItCloses) {
    // Position 5 is the Spanish text, which the assertion below confirms before the first use.
    const auto spanish = [&](const std::string& key) { return table.at(key).at(5); };
    const auto balanced = [](std::string_view text) {
        using support::Occurrences;
        // Compares counts and not positions: "¡Hola! ¿Qué?" has one of each and passes.
        return Occurrences(text, "¡") == Occurrences(text, "!") && Occurrences(text, "¿") == Occurrences(text, "?");
    };
    ASSERT_EQ(LocalizationManager::LANGUAGE_CODES[5], "es-es");
    // The game closes two texts itself: the delivery notice with "!", the sale's question with "?".
    const std::set<std::string, std::less<>> opened{"Text_Bought_Key", "Text_ConfirmTheSaleOf_Key"};
    for (const auto& [key, translations] : table) {
        // Both ways matter: the two opened texts must be unbalanced on their own, and the others
        // balanced.
        EXPECT_EQ(balanced(spanish(key)), !opened.contains(key)) << key;
    }
    // Put together as the game does it, with a sample name that has no marks of its own, the
    // opened texts must balance.
    EXPECT_TRUE(balanced("Squint 15 " + spanish("Text_Bought_Key") + "!"));
    EXPECT_TRUE(balanced(spanish("Text_ConfirmTheSaleOf_Key") + " Squint 15 " + spanish("Text_Component_Key") + "?"));
}

TEST_F(Translations, EverythingTheInstructorSaysFitsThePanel) {
    Step();
    auto& instructor = *Scene().Find<game::InstructorUI>();
    // Style and size are read from the label on each call, so the same check also holds for the
    // narrower panel further down. Every language is laid out, as the longest text differs from
    // key to key.
    const auto expectFit = [&](const std::string& key) {
        const Label& label = *instructor._descriptionText;
        for (const std::string& text : table.at(key)) {
            EXPECT_TRUE(LayOutText(text, label.Style(), label.Object().Get<Rectangle>().Size()).fits) << text;
        }
    };
    std::ranges::for_each(InstructorKeys(), expectFit);

    // In the shop the panel hangs from one point, and is narrower. These are the longest texts there.
    instructor.SetCustomPosition(Vec2(1), Vec2(1), Vec2(0), Vec2(1));
    for (const char* key : {"Text_Tutrorial_34", "Text_TutorialComponents6_Key", "Text_TutorialDrink4_Key"}) {
        expectFit(key);
    }
}

} // namespace
