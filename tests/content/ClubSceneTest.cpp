/*
 * Builds the whole club, lets it run for a while and expects no logged errors or warnings.
 */
#include "content/world/ClubScene.h"

#include "tests/support/EngineTest.h"

using ClubScene = support::EngineTest;

TEST_F(ClubScene, StartsWithEverythingBoundAndNothingToComplainOf) {
    Load(content::BuildClubScene);
    Wait(2);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
    EXPECT_EQ(log.warnings, std::vector<std::string>{});
}
