#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/autoplay/Autoplay.h"
#include "e2e/StartupFixture.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "progression/bounty/BountyManager.h"

namespace {

class AutoplayTest : public testsupport::StartupFixture {
protected:
    // Starts the game on the phone's data folder and lets the driver play `bounties`.
    std::vector<std::string> Play(int bounties) {
        Start(Phone("a"), "Ada");
        EXPECT_TRUE(InGame());
        std::vector<std::string> lines;
        auto& driver =
            devtools::Autoplay::Start(bounties, [&](const std::string& line) { lines.push_back(line); });
        engine::Ref<devtools::Autoplay> ref(&driver);
        for (int i = 0; i < 60 * 60 * 20 && ref && !ref->finished; ++i)
            Frames(1);
        EXPECT_TRUE(ref && ref->succeeded);
        return lines;
    }
    static std::string Field(const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + " ");
        if (at == std::string::npos) return "";
        const size_t from = at + name.size() + 2;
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
    const std::string moneyAfterFirst = Field(first.back(), "money");
    const size_t completedAfterFirst = Completed();

    const std::vector<std::string> second = Play(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GE(mpz_class(Field(second[0], "money")), mpz_class(moneyAfterFirst)) << second[0];
    EXPECT_GE(Completed(), completedAfterFirst);
    EXPECT_EQ(mpz_class(Field(second[0], "money")), UserInfo::Money());
}

}  // namespace
