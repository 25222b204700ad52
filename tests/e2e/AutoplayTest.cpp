#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "devtools/autoplay/Autoplay.h"
#include "e2e/StartupFixture.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "progression/bounty/BountyManager.h"

namespace {

class AutoplayTest : public testsupport::StartupFixture {
protected:
    // Starts the game on the phone's data folder and lets the driver play `bounties`, with its skills
    // drawn from `skills`; `started` runs once the game is in.
    std::vector<std::string> Play(int bounties, std::pair<float, float> skills = {0.0f, 1.0f},
                                  const std::function<void()>& started = {}) {
        Start(Phone("a"), "Ada");
        EXPECT_TRUE(InGame());
        if (started) started();
        std::vector<std::string> lines;
        auto& driver =
            devtools::Autoplay::Start(bounties, [&](const std::string& line) { lines.push_back(line); });
        driver.minSkill = skills.first;
        driver.maxSkill = skills.second;
        driver.refuseRevives = refuseRevives;
        engine::Ref<devtools::Autoplay> ref(&driver);
        for (int i = 0; i < 60 * 60 * 20 && ref && !ref->finished; ++i)
            Frames(1);
        EXPECT_TRUE(ref && ref->succeeded);
        return lines;
    }
    // The driver refuses every revive (the gems a new player is given would otherwise buy the clumsiest
    // driver enough lives to win).
    bool refuseRevives = false;
    static std::string Field(const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + " ");
        if (at == std::string::npos) return "";
        const size_t from = line.find_first_not_of(' ', at + name.size() + 2);
        return line.substr(from, line.find(' ', from) - from);
    }
    static size_t Completed() {
        size_t n = 0;
        BountyManager::Instance().GetCompletedBountiesList([&](const auto& list) { n = list.size(); }, {});
        return n;
    }
};

// Three bounties from a fresh data folder through the real buttons, one line each; a second start of
// the game goes on from what the first saved.
TEST_F(AutoplayTest, PlaysBountiesThroughTheScreensAndASecondRunGoesOn) {
    const std::vector<std::string> first = Play(3);
    ASSERT_EQ(first.size(), 3u);
    for (const std::string& line : first) {
        EXPECT_NE(Field(line, "world"), "") << line;
        const bool played = line.find(" won ") != std::string::npos ||
                            line.find(" lost ") != std::string::npos ||
                            line.find(" left ") != std::string::npos;
        EXPECT_TRUE(played) << line;
    }
    // A win books its bounty's XP as unclaimed; the XP itself waits for the player's claim.
    long unclaimed = 0;
    for (const std::string& line : first) {
        const long now = std::stol(Field(line, "unclaimed"));
        const bool won = line.find(" won ") != std::string::npos;
        EXPECT_TRUE(won ? now > unclaimed : now == unclaimed) << line;
        EXPECT_EQ(Field(line, "xp"), "1") << line;
        unclaimed = now;
    }
    const std::string moneyAfterFirst = Field(first.back(), "money");
    const size_t completedAfterFirst = Completed();

    const std::vector<std::string> second = Play(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GE(mpz_class(Field(second[0], "money")), mpz_class(moneyAfterFirst)) << second[0];
    EXPECT_GE(Completed(), completedAfterFirst);
    EXPECT_EQ(mpz_class(Field(second[0], "money")), UserInfo::Money());
}

// The driver's skill decides how it plays: the clumsiest loses where the standard brain wins. Each
// loss fails exactly one try of the bounty (the line shows the tries left), each win completes it.
TEST_F(AutoplayTest, TheDriversSkillMakesWinsAndLossesAndEachLossFailsOneTry) {
    std::vector<std::string> fails, completions;
    engine::Subscription failed, completed;
    auto watch = [&] {
        auto& bounties = BountyManager::Instance();
        failed = bounties.OnCurrentBountyFail.Subscribe(
            [&](int32_t bounty, int32_t left) { fails.push_back(fmt::format("{} {}", bounty, left)); });
        completed = bounties.OnBountyCompleted.Subscribe([&](int32_t world, int32_t bounty) {
            completions.push_back(fmt::format("{} {}", world, bounty));
        });
    };
    auto unwatch = [&] {
        BountyManager::Instance().OnCurrentBountyFail.Unsubscribe(failed);
        BountyManager::Instance().OnBountyCompleted.Unsubscribe(completed);
    };
    refuseRevives = true;
    std::vector<std::string> lines = Play(2, {0.0f, 0.0f}, watch);
    refuseRevives = false;
    unwatch();
    EXPECT_EQ(Field(lines[0], "skill"), "0.00");
    const auto lostOne = [](const std::string& line) { return line.find(" lost ") != std::string::npos; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), lostOne))
        << "the clumsiest driver won all: " << testing::PrintToString(lines);
    const std::vector<std::string> skilled = Play(2, {1.0f, 1.0f}, watch);
    unwatch();
    for (const std::string& line : skilled)
        EXPECT_NE(line.find(" won "), std::string::npos) << "the standard brain lost: " << line;
    lines.insert(lines.end(), skilled.begin(), skilled.end());

    std::vector<std::string> lost, won;
    for (const std::string& line : lines) {
        const std::string bounty = Field(line, "bounty");
        if (line.find(" lost ") != std::string::npos) lost.push_back(bounty + " " + Field(line, "tries"));
        if (line.find(" won ") != std::string::npos) won.push_back(Field(line, "world") + " " + bounty);
    }
    EXPECT_EQ(fails, lost) << testing::PrintToString(lines);
    EXPECT_EQ(completions, won) << testing::PrintToString(lines);
}

}  // namespace
