/*
 * Checks what completes each kind of achievement, how its description reads, and that the shipped
 * catalogue is whole. A completion test adds its achievements, starts the manager, then wins
 * bounties, changes stores or raises events, and compares the ids completed. Reading those ids
 * empties the event lines, so each expectation covers just the steps since the previous one, and
 * moving a check changes its meaning. Some kinds measure a stored figure and show partial
 * progress, while others complete at the moment their event arrives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/GameValues.h"
#include "match/revive/RevivesManager.h"
#include "meta/AchievementsTestSupport.h"
#include "meta/achievements/kinds/bounty/TAchCompleteWorld.h"
#include "meta/achievements/kinds/bounty/TAchDiscoverStickersFromWorld.h"
#include "meta/achievements/kinds/bounty/TAchGlobalStickers.h"
#include "meta/achievements/kinds/bounty/TAchPurchaseWorld.h"
#include "meta/achievements/kinds/bounty/TAchSpecificBounties.h"
#include "meta/achievements/kinds/match/TAchRevive.h"
#include "meta/achievements/kinds/progression/TAchClaimHunterXPAmount.h"
#include "meta/achievements/kinds/progression/TAchFameLevel.h"
#include "meta/achievements/kinds/progression/TAchPurchaseSkillToLevel.h"
#include "meta/achievements/kinds/progression/TAchSaveMoney.h"
#include "meta/achievements/kinds/progression/TAchUpgradeWeapon.h"
#include "meta/achievements/kinds/statistics/TAchClaimHunterXP.h"
#include "meta/achievements/kinds/statistics/TAchCompleteBountiesWithDifficulty.h"
#include "meta/achievements/kinds/statistics/TAchCompleteXBounties.h"
#include "meta/achievements/kinds/statistics/TAchPlayTime.h"
#include "meta/achievements/kinds/statistics/TAchPsychoGasTime.h"
#include "meta/achievements/rewards/TuskvaleRewardBase.h"
#include "platform/localization/Localization.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillTreeAsset.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/xp/XPManager.h"

namespace {

using Strings = std::vector<std::string>;

// Builds on the shared achievements fixture, which supplies the catalogue, the manager and the
// event lines. Achievements are made before Start, so that the manager finds them with their final
// values.
class AchievementKindsTest : public testachievements::AchievementsTest {
protected:
    template <class T>
    std::shared_ptr<T> Make(const std::string& id, std::function<void(T&)> set = {}) {
        // The asset joins the catalogue before its values are set, and an empty setter leaves the
        // defaults. The returned pointer lets a test read the progress later; ids alone are enough
        // for the other checks.
        auto asset = Add<T>(id);
        if (set) set(*asset);
        return asset;
    }
    // The ids of the achievements completed since the last look, sorted.
    std::vector<std::string> Completed() {
        std::vector<std::string> out;
        for (const auto& line : Take()) {
            // The prefix is nine characters long, so the rest of the line is the id. Lines of
            // other kinds, such as progress, are dropped here and cannot be read afterwards,
            // because Take has already removed them.
            if (line.starts_with("achieved ")) out.push_back(line.substr(9));
        }
        // Sorting frees the expectations from the order in which achievements complete within one
        // step, so expected lists must be written alphabetically.
        std::ranges::sort(out);
        return out;
    }
};

// Bounty wins feed the statistics and the bounty record; each kind measures its own figure.
TEST_F(AchievementKindsTest, BountyWinsCountForTheKindsThatMeasureThem) {
    // The catalogue: world 0 holds difficulties {1, 1, 2}, world 1 {1, 3}, world 2 {2}.
    Make<TAchCompleteBountiesWithDifficulty>("easy", [](auto& a) { a.amountToComplete = 2; });
    // The achievement above keeps its default difficulty, which wins of difficulty 1 satisfy. This
    // one needs a 3, found only in world 1.
    Make<TAchCompleteBountiesWithDifficulty>("hard", [](auto& a) {
        a.amountToComplete = 1;
        a.difficulty = 3;
    });
    Make<TAchCompleteXBounties>("three", [](auto& a) { a.Amount = 3; });
    Make<TAchCompleteWorld>("world0", [](auto& a) { a.WorldToComplete = 0; });
    Make<TAchDiscoverStickersFromWorld>("stickers1", [](auto& a) {
        a.amount = 1;
        a.specificWorld = 1;
    });
    Make<TAchGlobalStickers>("global2", [](auto& a) { a.amount = 2; });
    // Asks for bounties 1 and 2 of world 0 but not 0, so the first win adds nothing and the second
    // makes 1 of 2, the 0.5 expected below.
    auto specific = Make<TAchSpecificBounties>("pair", [this](auto& a) {
        auto cat = BountyManager::DB();
        a.bounties = {{"", cat->GetBounty(0, 1)}, {"", cat->GetBounty(0, 2)}};
    });
    Start();

    // One win leaves every goal short: 1 of 2 for the easy bounties and the stickers, 1 of 3 for
    // the total and for world 0.
    Win(0);
    EXPECT_EQ(Completed(), Strings{});
    Win(1);
    EXPECT_EQ(Completed(), (Strings{"easy", "global2"})) << "two of difficulty 1, two stickers";
    EXPECT_FLOAT_EQ(specific->progress, 0.5f);
    // The third win finishes three goals at once: three bounties in all, the whole of world 0, and
    // the second of the pair.
    Win(2);
    EXPECT_EQ(Completed(), (Strings{"pair", "three", "world0"}));
    // Win takes an index within the current world, so after this switch Win(1) is world 1's bounty
    // of difficulty 3 and also earns that world's first sticker.
    manager->SetCurrentWorld(1, {}, {});
    Frames(2);
    Win(1);
    EXPECT_EQ(Completed(), (Strings{"hard", "stickers1"}));
}

// Most steps first raise an event that falls just short and expect nothing, then one that fits and
// expect exactly one id. The frames in between give the completion time to be stored and
// announced.
TEST_F(AchievementKindsTest, MomentKindsCompleteOnlyAtTheirMoment) {
    auto xp = Make<TAchClaimHunterXPAmount>("xp", [](auto& a) { a.amount = 1000; });
    Make<TAchPurchaseWorld>("world2", [](auto& a) { a.WorldToPurchase = 2; });
    Make<TAchRevive>("revive2", [](auto& a) { a.amount = 2; });
    Make<TAchUpgradeWeapon>("second_level", [](auto& a) { a.level = 1; });
    // Level -1 stands for the weapon's last level, however many it has.
    Make<TAchUpgradeWeapon>("last_level", [](auto& a) { a.level = -1; });
    Make<TAchPurchaseSkillToLevel>("skill", [](auto& a) { a.level = 1; });
    Start();

    // Starting at -1 tells a callback that never ran from a measured 0.
    float measured = -1;
    xp->Completer->CalculateProgressAndComplete([&](float p) { measured = p; }, {});
    EXPECT_EQ(measured, 0.0f) << "a moment kind measures 0 until its moment";

    auto& xpManager = XP::XPManager::Instance();
    // What counts is the rise in a single step, not the total: 200 to 1100 claims 900 and falls
    // short of 1000, though the total is above it. Going back to 200 claims nothing, and 200 to
    // 1200 claims exactly 1000.
    xpManager.SetXP(200, {}, {});
    xpManager.SetXP(1100, {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{});
    xpManager.SetXP(200, {}, {});
    xpManager.SetXP(1200, {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"xp"});

    manager->SetCurrentWorld(1, {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{});
    manager->SetCurrentWorld(2, {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"world2"});

    RevivesManager::Instance().OnRevive.Invoke(1);
    Frames(2);
    EXPECT_EQ(Completed(), Strings{});
    RevivesManager::Instance().OnRevive.Invoke(2);
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"revive2"});

    auto& weapons = *WeaponsManager::Instance().PurchaseManager.Saver();
    // The first unlock gives index 0 and the second index 1, which is the level the achievement
    // asks for.
    weapons.UnlockNextLevel("rifle", {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{}) << "level index 0 is the first level";
    weapons.UnlockNextLevel("rifle", {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"second_level"});
    const size_t levels = weapons.GetContainer("rifle")->levels.size();
    // Indexes 0 and 1 are owned by now, so the loop starts at 2 and ends on the last one. With
    // four levels, for example, it would unlock indexes 2 and 3.
    for (size_t i = 2; i < levels; ++i)
        weapons.UnlockNextLevel("rifle", {}, {});
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"last_level"});

    auto tree = SkillsManager::DB();
    auto skill = tree->GetTier(0)->containers.front().asset;
    // The event is raised by hand with the skill's first level, so no skill has to be paid for.
    SkillsManager::Instance().OnContainerUpdated.Invoke(skill, skill->LevelsBase().front());
    Frames(2);
    EXPECT_EQ(Completed(), Strings{"skill"}) << "the first level bought is level 1";

    // Events after the completion change nothing.
    manager->SetCurrentWorld(2, {}, {});
    // World 2 and a revive count of 3 would both satisfy their goals again, so silence here shows
    // that completed achievements ignore repeats.
    RevivesManager::Instance().OnRevive.Invoke(3);
    Frames(2);
    EXPECT_EQ(Completed(), Strings{});
}

TEST_F(AchievementKindsTest, FameMoneyAndXPClaimsAreMeasuredFromTheirStores) {
    auto fame = Make<TAchFameLevel>("fame2", [](auto& a) { a.amount = 2; });
    auto money = Make<TAchSaveMoney>("money", [](auto& a) { a.amountStr = "10000"; });
    Make<TAchClaimHunterXP>("claims2", [](auto& a) { a.amount = 2; });
    Start();
    // One level's worth of fame points out of two levels, and 5000 out of 10000 money, both give
    // 0.5.
    XP::XPManager::Instance().SetFame(XP::XPManager::FamePointsToLevelUp, {}, {});
    UserInfo::MoneyManagement()->SetMoney(5000, {}, {});
    Frames(3);
    EXPECT_FLOAT_EQ(fame->progress, 0.5f);
    EXPECT_FLOAT_EQ(money->progress, 0.5f);
    // Two rises make two claims, whatever their size; 10 points each are enough.
    XP::XPManager::Instance().SetXP(10, {}, {});
    XP::XPManager::Instance().SetXP(20, {}, {});
    XP::XPManager::Instance().SetFame(2 * XP::XPManager::FamePointsToLevelUp, {}, {});
    UserInfo::MoneyManagement()->SetMoney(25000, {}, {});
    Frames(3);
    EXPECT_EQ(Completed(), (Strings{"claims2", "fame2", "money"}));
    // 25000 / 10000 = 2.5: progress keeps the measured fraction and is not cut off at 1.
    EXPECT_FLOAT_EQ(money->progress, 2.5f);
}

TEST_F(AchievementKindsTest, DescriptionsPutTheirValuesIn) {
    // The texts come from the assets and the language table alone, so the manager is never started
    // here.
    engine::Localization::SetLanguage("English");
    // One second short of two hours: whole hours are counted, so 7199 s read as one hour and 7200
    // s as two. The gas times below round down to minutes in the same way, 90 s to one and 150 s
    // to two. A count of one has its own wording without a number.
    auto play = Make<TAchPlayTime>("play", [](auto& a) { a.seconds = 7199; });
    auto hours = Make<TAchPlayTime>("hours", [](auto& a) { a.seconds = 7200; });
    auto gas = Make<TAchPsychoGasTime>("gas", [](auto& a) { a.seconds = 90.0f; });
    auto gasMinutes = Make<TAchPsychoGasTime>("gas minutes", [](auto& a) { a.seconds = 150.0f; });
    auto hard = Make<TAchCompleteBountiesWithDifficulty>("hard", [](auto& a) {
        a.amountToComplete = 4;
        a.difficulty = 3;
    });
    auto claims = Make<TAchClaimHunterXP>("claims", [](auto& a) { a.amount = 1; });
    auto upgrade = Make<TAchUpgradeWeapon>("upgrade", [](auto& a) { a.level = 3; });
    // The amount is text and appears in the sentence as written, not as 25000.
    auto money = Make<TAchSaveMoney>("money", [](auto& a) { a.amountStr = "25k"; });
    auto world = Make<TAchPurchaseWorld>("world", [](auto& a) { a.WorldToPurchase = 1; });
    // The world's description looks its name up by this key, so the key must exist in the English
    // table.
    BountyManager::DB()->GetWorld(1)->worldInfo->nameId = "worlds.canyon.name";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {play->ContentText(), "Play for an hour"},
        {hours->ContentText(), "Play for 2 hours"},
        {gas->ContentText(), "Spend a minute in Zevide Zerizuviv's gas"},
        {gasMinutes->ContentText(), "Spend 2 minutes in Zevide Zerizuviv's gas"},
        {hard->ContentText(), "Complete 4 bounties of difficulty 3"},
        {claims->ContentText(), "Claim your XP"},
        {upgrade->ContentText(), "Upgrade a weapon to level 3"},
        {money->ContentText(), "Hold $25k at once"},
        {world->ContentText(), "Reach Red Canyon"},
        {play->NameId(), "achievements.play"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

}  // namespace

namespace {

// The shipped catalogue: every achievement has a unique id, a name and a description in the English
// table, and rewards that build.
TEST_F(AchievementKindsTest, TheShippedAchievementsAreComplete) {
    engine::Localization::SetLanguage("English");
    GameValues::Initialize();
    auto db = TuskvaleAchivementsManager::CatalogueDB();
    // Stops the test on a short catalogue; with an empty one the loop below would pass without
    // checking anything.
    ASSERT_GE(db->list.size(), 21u);
    std::set<std::string> ids;
    for (const auto& ref : db->list) {
        ASSERT_TRUE(ref);
        auto& asset = *ref;
        SCOPED_TRACE(asset.id);
        // insert reports false in second when the id was already in the set.
        EXPECT_TRUE(ids.insert(asset.id).second) << "ids are unique";
        EXPECT_TRUE(engine::Localization::HasTranslation(asset.NameId()));
        const std::string text = asset.ContentText();
        // A text that still starts with the key prefix was not translated, and a brace left in it
        // is a placeholder that no value has filled.
        EXPECT_FALSE(text.starts_with("achievements.")) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        // Comparing the counts catches a reward entry that produced no reward, which the loop
        // below could not notice.
        EXPECT_EQ(asset.Rewards().size(), asset.rewardsInfo.size());
        for (const auto& reward : asset.Rewards()) {
            auto shown = std::dynamic_pointer_cast<TuskvaleRewardBase>(reward);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->NameId().find('{'), std::string::npos) << shown->NameId();
        }
    }
    GameValues::Clear();
}

}  // namespace
