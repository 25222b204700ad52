/*
 * Follows achievements from a measured fraction through completion and saving to the claim of
 * their rewards, and checks the reports to the games service, failed saves, a change of user and
 * the building of rewards. Most tests use shot bullets as the measure: Shoot adds an achievement,
 * Start brings the manager up, and ShootBullets moves the count. The outcome is compared in the
 * asset, its completer, the stored entries and the event lines, which have to agree. Take empties
 * the event lines, so a test often calls it just to discard earlier ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "meta/AchievementsTestSupport.h"
#include "meta/achievements/framework/AchievementRewardFactoryBase.h"
#include "meta/achievements/kinds/statistics/TAchShootBullets.h"
#include "meta/achievements/rewards/TuskvaleRewardFamePoints.h"
#include "meta/achievements/rewards/TuskvaleRewardGems.h"
#include "meta/achievements/rewards/TuskvaleRewardUnlockWeapons.h"
#include "meta/achievements/rewards/TuskvaleUniqueWeapon.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/xp/XPManager.h"

namespace {

using Quillmoss::Backend::Achievements::AchievementRewardFactoryBase;
using Quillmoss::Backend::Achievements::AchievementSaver;
using testachievements::Fame;
using testachievements::Gems;
using Strings = std::vector<std::string>;

class AchievementsFrameworkTest : public testachievements::AchievementsTest {
protected:
    static int Claim(Quillmoss::Backend::Achievements::AchievementAssetBase& asset) {
        // The answer may come some frames after the call, so frames run before the result is read.
        // The callbacks write to this local and must therefore arrive within those three frames; a
        // 0 means that neither did.
        int result = 0;  // 1 done, -1 error
        asset.Completer->ClaimReward([&] { result = 1; }, [&] { result = -1; });
        Frames(3);
        return result;
    }
};

// The measured fraction decides: below 1 it is reported as a percentage, at 1 or more the achievement is
// completed once (stored, announced, reported at 100), and the stored progress is the fraction measured.
TEST_F(AchievementsFrameworkTest, AMeasuredFractionReportsOrCompletes) {
    struct Case {
        int32_t amount;
        double reported;
        bool completed;
    };
    // With 999 shots, a goal of 1000 gives 0.999 and is reported as 99.9, a goal of 999 gives
    // exactly 1, and a goal of 833 gives about 1.199. The last is reported as 100 but stored as
    // about 1.199.
    const Case cases[] = {{1000, 99.9, false}, {999, 100.0, true}, {833, 100.0, true}};
    std::vector<std::shared_ptr<TAchShootBullets>> assets;
    for (const Case& c : cases)
        assets.push_back(Shoot(fmt::format("shots{}", c.amount), c.amount));
    Start();
    ShootBullets(999);
    for (size_t i = 0; i < assets.size(); ++i) {
        const Case& c = cases[i];
        const auto& asset = *assets[i];
        SCOPED_TRACE(c.amount);
        EXPECT_NEAR(games->AchievementProgress(asset.id), c.reported, 1e-3);
        EXPECT_EQ(asset.IsCompleted, c.completed);
        EXPECT_EQ(asset.Completer->IsCompleted, c.completed);
        EXPECT_FLOAT_EQ(asset.progress, 999.0f / static_cast<float>(c.amount))
            << "stored as measured, unclamped";
        EXPECT_EQ(Logged(fmt::format("ACHIEVEMENT achievements.{} UNLOCKED", asset.id)), c.completed);
    }
    // Entries hold completions only, so the achievement stuck at 99.9 has none.
    EXPECT_EQ(Entries(), (Strings{"shots999:unclaimed", "shots833:unclaimed"}));
}

TEST_F(AchievementsFrameworkTest, ACompletionHappensOnceAndOnlyReportsWhenAllowedAndSignedIn) {
    auto reported = Shoot("reported", 10);
    auto silent = Shoot("silent", 10);
    // Stops the report alone: the completion is still stored and announced in the event lines.
    silent->sendToGooglePlay = false;
    Start();
    ShootBullets(10);
    EXPECT_EQ(Take(),
              (Strings{"progress reported 1", "achieved reported", "progress silent 1", "achieved silent"}));
    EXPECT_EQ(games->AchievementProgress("reported"), 100.0);
    EXPECT_EQ(games->AchievementProgress("silent"), 0.0);
    EXPECT_FALSE(Logged("ACHIEVEMENT achievements.silent UNLOCKED"));

    // Asked again, a completed achievement answers 1 without measuring; completing it again saves nothing.
    float answer = 0;
    reported->Completer->CalculateProgressAndComplete([&](float p) { answer = p; }, {});
    EXPECT_EQ(answer, 1.0f);
    // Starts true, so the false expected below can only come from the callback.
    bool newly = true;
    Saver().CompleteAchievement("reported", [&](bool n) { newly = n; }, {});
    Frames(2);
    EXPECT_FALSE(newly);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(Entries(), (Strings{"reported:unclaimed", "silent:unclaimed"}));
}

TEST_F(AchievementsFrameworkTest, ASignedOutPlayerCompletesWithoutReports) {
    Shoot("shots", 5);
    // Signing out before Start keeps the service closed during the whole completion.
    games->SignOut();
    Start();
    ShootBullets(5);
    EXPECT_EQ(Take(), (Strings{"progress shots 1", "achieved shots"}));
    EXPECT_EQ(Entries(), Strings{"shots:unclaimed"});
    // A later sign-in does not make up for the report, so the service still shows 0.
    games->Authenticate(engine::services::SignInInteractivity::CanPromptAlways, {});
    Frames(2);
    EXPECT_EQ(games->AchievementProgress("shots"), 0.0);
}

// A claim grants every reward, then marks the entry claimed and announces it once; a claim that is not
// offered (not completed, or claimed already) is refused and grants nothing more.
TEST_F(AchievementsFrameworkTest, ClaimingGrantsTheRewardsThenMarksTheClaim) {
    // The three cover a claim with rewards, a claim with none, which is still accepted and marked,
    // and one that a single bullet leaves at 1 of 100.
    auto paid = Shoot("paid", 1, {Gems(10), Fame(2)});
    auto bare = Shoot("bare", 1);
    auto later = Shoot("later", 100, {Gems(7)});
    Start();
    ShootBullets(1);
    // Drops the progress and completion lines, so the next Take shows claims only.
    Take();
    const mpz_class gems = GemsBalance();
    const int64_t fame = FamePoints();

    EXPECT_EQ(Claim(*paid), 1);
    EXPECT_EQ(GemsBalance(), gems + 10);
    EXPECT_EQ(FamePoints(), fame + 2);
    EXPECT_TRUE(paid->HasRewards);
    EXPECT_EQ(Claim(*bare), 1);
    EXPECT_EQ(Take(), (Strings{"claimed paid", "claimed bare"}));
    EXPECT_EQ(Entries(), (Strings{"paid:claimed", "bare:claimed"}));

    int refused = 0;
    // These two go to the saver directly, past the completers, to show that the stored record
    // itself refuses a second claim and a claim without completion.
    Saver().ClaimReward("paid", {}, [&] { ++refused; });
    Saver().ClaimReward("later", {}, [&] { ++refused; });
    Frames(2);
    EXPECT_EQ(refused, 2);
    EXPECT_FALSE(later->HasRewards);
    EXPECT_EQ(Take(), Strings{});

    // A claim of the claimed or of the unfinished one pays nothing again.
    EXPECT_EQ(Claim(*paid), -1);
    EXPECT_EQ(Claim(*later), -1);
    EXPECT_EQ(GemsBalance(), gems + 10);
    EXPECT_EQ(FamePoints(), fame + 2);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(AchievementsFrameworkTest, AFailedSaveKeepsTheAchievementOpen) {
    auto asset = Shoot("shots", 2, {Gems(3)});
    Start();
    // One bullet of two leaves the achievement half done, so the completion below comes from the
    // direct call and not from the count.
    ShootBullets(1);
    Take();
    FailWrites();
    int errors = 0;
    // With writes failing, the completion must report an error and leave the asset, the completer
    // and the saver's memory as they were. If one of them kept the mark, the later attempt would
    // be taken for a repeat.
    asset->Completer->Complete({}, [&] { ++errors; });
    Frames(2);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(asset->IsCompleted);
    EXPECT_FALSE(asset->Completer->IsCompleted);
    // Starts true, so a callback that never came would fail the check.
    bool inMemory = true;
    Saver().IsCompleted("shots", [&](bool c) { inMemory = c; }, {});
    EXPECT_FALSE(inMemory);
    EXPECT_EQ(Take(), Strings{});

    FailWrites(false);
    // The second bullet makes 2 of 2 and completes the achievement in the usual way, now that
    // writes succeed again.
    ShootBullets(1);
    EXPECT_TRUE(asset->IsCompleted);
    EXPECT_EQ(Entries(), Strings{"shots:unclaimed"}) << "completed once: the failed save left nothing behind";
}

// The stored state reaches the assets at the first load; an id the catalogue does not hold is kept.
TEST_F(AchievementsFrameworkTest, TheRecordSetsTheAssetsAndKeepsUnknownIds) {
    auto claimed = Shoot("claimed", 10);
    auto open = Shoot("open", 10);
    {
        auto& manager = Start();
        // The catalogue has no such id, yet its entry must survive the reload.
        manager.Saver().CompleteAchievement("gone", {}, {});
        manager.Saver().CompleteAchievement("claimed", {}, {});
        // The claim has to follow the completion, as an achievement that is not completed cannot
        // be claimed.
        manager.Saver().ClaimReward("claimed", {}, {});
        Frames(3);
    }
    TuskvaleAchivementsManager::Reset();
    // The asset outlives the reset manager and would keep its old marks. Clearing them by hand
    // means that the marks seen below must come from the stored record.
    claimed->SetCompletedInfo(false, false);
    auto& manager = Start();
    manager.Saver().Load({}, {});
    Frames(2);
    EXPECT_TRUE(claimed->IsCompleted);
    EXPECT_TRUE(claimed->HasRewards);
    EXPECT_TRUE(claimed->Completer->IsCompleted);
    EXPECT_FALSE(open->IsCompleted);
    EXPECT_EQ(Entries(), (Strings{"gone:unclaimed", "claimed:claimed"}));
}

TEST_F(AchievementsFrameworkTest, AChangeOfUserClearsTheCompletersBeforeTheNewRecordLoads) {
    auto asset = Shoot("shots", 1);
    auto& manager = Start();
    ShootBullets(1);
    ASSERT_TRUE(asset->Completer->IsCompleted);
    bool clearedFirst = false;
    // Takes the completer's state at the moment the refresh begins; checked only after SignIn, the
    // mark could have been cleared by the load instead.
    manager.Saver().OnRefreshStart.Subscribe([&] { clearedFirst = !asset->Completer->IsCompleted; });
    SignIn();
    EXPECT_TRUE(clearedFirst);
}

TEST(AchievementRewards, RewardInfosBuildTheirKinds) {
    using Type = AchievementRewardFactoryBase::RewardType;
    // Returns the gems amount, or -1 when the reward built is of another type. No valid amount can
    // be mistaken for it, since negative gems are refused below.
    auto gemsOf = [](Type t, std::vector<std::string> args) {
        auto reward =
            std::dynamic_pointer_cast<TuskvaleRewardGems>(AchievementRewardFactoryBase::ParseReward(t, args));
        return reward ? static_cast<int64_t>(reward->amount) : -1;
    };
    EXPECT_EQ(gemsOf(Type::Gems, {"10"}), 10);
    EXPECT_EQ(gemsOf(Type::XP, {"5"}), 5) << "there is no XP reward: it pays gems";
    // The kind is a bare number cast to the type, and it too falls back to gems.
    EXPECT_EQ(gemsOf(static_cast<Type>(9), {"4"}), 4);
    auto fame = std::dynamic_pointer_cast<TuskvaleRewardFamePoints>(
        AchievementRewardFactoryBase::ParseReward(Type::Fame_Points, {"-3"}));
    ASSERT_TRUE(fame);
    // Fame may be negative, unlike gems.
    EXPECT_EQ(fame->amount, -3);
    auto unique = std::dynamic_pointer_cast<TuskvaleUniqueWeapon>(
        AchievementRewardFactoryBase::ParseReward(Type::Unique_Weapons, {"rifle", "ignored"}));
    ASSERT_TRUE(unique);
    // A unique weapon takes the first argument and ignores the rest, while the weapon lines below
    // keep all of theirs in order.
    EXPECT_EQ(unique->value, "rifle");
    auto lines = std::dynamic_pointer_cast<TuskvaleRewardUnlockWeapons>(
        AchievementRewardFactoryBase::ParseReward(Type::Unlock_Weapons, {"rifle", "shotgun"}));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->weaponsIds, (std::vector<std::string>{"rifle", "shotgun"}));

    // Each entry is wrong in one way: no amount, a negative one, a fraction, 2^64, which is one
    // more than an unsigned 64-bit integer can hold, a word for a number, and no weapon name.
    const std::vector<std::pair<Type, std::vector<std::string>>> bad = {
        {Type::Gems, {}},           {Type::Gems, {"-1"}},
        {Type::Gems, {"1.5"}},      {Type::Gems, {"18446744073709551616"}},
        {Type::Fame_Points, {"x"}}, {Type::Unique_Weapons, {}}};
    for (const auto& [type, args] : bad)
        EXPECT_THROW(AchievementRewardFactoryBase::ParseReward(type, args), std::invalid_argument);
}

TEST_F(AchievementsFrameworkTest, AnUnlockWeaponsRewardGivesOnlyTheLinesNotOwned) {
    Start();
    auto& levels = *WeaponsManager::Instance().PurchaseManager.Saver();
    // Makes the rifle line owned before the listener below is added, so this unlock is not among
    // the recorded changes.
    levels.UnlockNextLevel("rifle", {}, {});
    Frames(2);
    Strings changes;
    levels.OnContainerChange.Subscribe(
        [&](std::string id, int32_t level) { changes.push_back(fmt::format("{} {}", id, level)); });
    int done = 0;
    // The reward is a temporary destroyed at the end of this statement, so the part of the claim
    // that runs in later frames must not depend on it. Two lines still give a single done call.
    TuskvaleRewardUnlockWeapons({"rifle", "shotgun"}).ClaimReward([&] { ++done; }, {});
    Frames(3);
    EXPECT_EQ(done, 1);
    // The shotgun starts at level index 0, and the owned rifle is not raised to its next level.
    EXPECT_EQ(changes, Strings{"shotgun 0"});

    int failed = 0;
    // An unknown line must end in the error callback, called once, and not in silence.
    TuskvaleUniqueWeapon("no_such_line").ClaimReward({}, [&] { ++failed; });
    Frames(2);
    EXPECT_EQ(failed, 1);
}

}  // namespace
