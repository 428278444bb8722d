/*
 * Checks the catalogue's data as a whole, without a scene. One test wants unique ids, translated
 * texts and names that do not clash between entries; the other checks the prices against what a
 * new player can pay and what an upgrade earns.
 */
#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/models/components/ComponentModels.h"
#include "engine/storage/Files.h"
#include "game/presentation/LocalizationManager.h"
#include "tests/support/EngineTest.h"

#include <set>

using namespace content;

using CatalogueRules = support::EngineTest;

TEST_F(CatalogueRules, SaveFilesCanTellEveryEntryApartAndEveryTextIsTranslated) {
    const game::TranslationTable texts = game::LoadLocalization(engine::AssetPath("localization.xml"));
    // Seeded with NO_ID, so an entry that was left without an id fails as a duplicate.
    std::set<int> ids{game::DataAsset::NO_ID};
    std::map<std::string, int> ownerOfName;

    const auto check = [&](const game::DataAsset& asset, const std::string& nameKey, std::vector<std::string> keys) {
        SCOPED_TRACE(asset.name);
        EXPECT_TRUE(ids.insert(asset.instanceID).second);
        keys.push_back(nameKey);
        for (const std::string& key : keys) {
            // On a missing key this leaves the lambda, so the `at` calls below are not reached
            // with it.
            ASSERT_TRUE(texts.contains(key)) << key;
            EXPECT_EQ(texts.at(key).size(), game::LocalizationManager::LANGUAGE_CODES.size()) << key;
        }
        for (const std::string& name : texts.at(nameKey)) {
            // The first entry to use a name owns it. The same name in several languages of one
            // entry passes, because the id is equal; a second entry with it fails.
            EXPECT_EQ(ownerOfName.try_emplace(name, asset.instanceID).first->second, asset.instanceID) << name;
        }
    };
    for (const auto* model : AllComponents()) {
        const auto &first = model->Review().at(0), &second = model->Review().at(1);
        check(*model, model->_name,
              {model->_descriptionKey, first._nameKey, first._textKey, second._nameKey, second._textKey});
    }
    for (const auto* product : AllProducts()) {
        check(*product, product->_productNameKey, {product->_descriptionInfoKey});
    }
}

TEST_F(CatalogueRules, TheFirstOrderIsAffordableAndEveryUpgradePaysForItself) {
    constexpr float MOST_HOURS_TO_PAY_BACK = 60;
    // One box of the first product and a one-star component of each type.
    float firstOrder = AllProducts().front()->BoxPrice();
    for (const game::ComponentType type : COMPONENT_TYPES) {
        firstOrder += ComponentOf(type, 1).Price();
        for (int stars = 2; stars <= MAX_STARS; ++stars) {
            const auto &worse = ComponentOf(type, stars - 1), &better = ComponentOf(type, stars);
            SCOPED_TRACE(better.name);
            EXPECT_GT(better.Price(), worse.Price());
            // An upgrade that costs 30 more has to bring in over 0.5 more per hour, as 0.5 * 60 =
            // 30.
            EXPECT_LT(better.Price() - worse.Price(),
                      (better.HourlyRate() - worse.HourlyRate()) * MOST_HOURS_TO_PAY_BACK);
        }
    }
    EXPECT_LE(firstOrder, 65);

    for (const auto* model : AllComponents()) {
        // Rates have at most one decimal: 1.25 would round to 1.3 and fail.
        EXPECT_FLOAT_EQ(model->HourlyRate(), std::round(model->HourlyRate() * 10) / 10) << model->name;
    }
}
