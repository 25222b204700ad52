/*
 * Plays the game from start-up with an automatic driver that spends between bounties, then checks
 * what it bought. The weapon and the skin are proved by recorded resource events and the skills by
 * the saved list, while the balances only have to stay at zero or above.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/autoplay/Autoplay.h"
#include "e2e/StartupFixture.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "support/AnalyticsEvents.h"

namespace {

class AutoplaySpendTest : public testsupport::StartupFixture {};

// Between two bounties the driver goes through the shops: the weapon upgrade, skills and a skin are
// bought with what the balances hold, and the second bounty is played after.
TEST_F(AutoplaySpendTest, TheDriverSpendsBetweenBounties) {
    Start(Phone("a"), "Ada");
    ASSERT_TRUE(InGame());
    UserInfo::MoneyManagement()->SetMoney(6000, {}, {});
    UserInfo::GemsManagement()->SetMoney(40, {}, {});
    std::vector<std::string> lines;
    auto& driver = devtools::Autoplay::Start(2, [&](const std::string& line) { lines.push_back(line); });
    // Set before the first frame runs, so it holds for the driver's whole play.
    driver.spend = true;
    // The limit is 36,000 frames, ten minutes at 60 frames a second, so a stuck driver ends in a
    // failed check and not in an endless loop.
    for (int i = 0; i < 60 * 60 * 10 && !driver.finished; ++i)
        Frames(1);
    ASSERT_TRUE(driver.succeeded);
    EXPECT_EQ(lines.size(), 2u);
    const std::vector<std::string> bought = testsupport::ResourceEvents();
    // Searching backwards from position 0 can match only at the start of a line, which makes this
    // a prefix test.
    auto has = [&](const std::string& start) {
        for (const std::string& line : bought)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("money weapon default_weapon.1")) << "the current weapon upgraded";
    EXPECT_TRUE(has("gems skin ")) << "a skin bought with gems";
    int32_t skills = 0;
    SkillsManager::Instance().saver.GetPurchasedSkills(
        [&](auto owned) { skills = static_cast<int32_t>(owned.size()); }, {});
    EXPECT_GT(skills, 0);
    EXPECT_GE(UserInfo::Money(), 0);
    EXPECT_GE(UserInfo::Gems(), 0);
}

}  // namespace
