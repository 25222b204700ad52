#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "meta/achievements/framework/AchievementCompleterBase.h"
#include "meta/achievements/kinds/statistics/TAchShootBullets.h"
#include "persistence/user/PlayerDataManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/services/LocalPlayGamesClient.h"
#include "platform/services/PlayGames.h"
#include "progression/BountyTestSupport.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/xp/XPManager.h"

namespace testachievements {

using Reward = Quillmoss::Backend::Achievements::AchievementRewardFactoryBase::RewardInfo;
using RewardType = Quillmoss::Backend::Achievements::AchievementRewardFactoryBase::RewardType;

inline Reward Gems(uint64_t n) {
    return {RewardType::Gems, {fmt::format("{}", n)}};
}
inline Reward Fame(int64_t n) {
    return {RewardType::Fame_Points, {fmt::format("{}", n)}};
}

// The savers test with a bounty catalogue, the balances, a games service signed in as "Ada" and an
// achievements catalogue of the test's own; the manager's events are written as lines.
class AchievementsTest : public testprogression::BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        games = std::make_shared<engine::services::LocalPlayGamesClient>("Ada");
        engine::services::PlayGames::SetInstance(games);
        games->Authenticate(engine::services::SignInInteractivity::CanPromptAlways, {});
        Frames(2);
        SetUpCatalogue(testprogression::MakeCatalogue({{1, 1, 2}, {1, 3}, {2}}));
        lines.clear();
    }
    void TearDown() override {
        TuskvaleAchivementsManager::Reset();
        TuskvaleAchivementsManager::SetDB(nullptr);
        PlayerDataManager::Reset();
        engine::services::PlayGames::SetInstance(nullptr);
        BountyTest::TearDown();
    }

    // An achievement of kind T in the test's catalogue (made before the manager is first used).
    template <class T>
    std::shared_ptr<T> Add(const std::string& id, std::vector<Reward> rewards = {}) {
        auto asset = std::make_shared<T>();
        asset->id = id;
        asset->rewardsInfo = std::move(rewards);
        db->list.push_back({"", asset});
        return asset;
    }
    // Makes the manager over the catalogue and writes its events as lines.
    TuskvaleAchivementsManager& Start() {
        TuskvaleAchivementsManager::SetDB(db);
        auto& manager = TuskvaleAchivementsManager::Instance();
        manager.OnAchievementCompleted.Subscribe(
            [this](const std::string& id) { lines.push_back("achieved " + id); });
        manager.OnRewardClaimed.Subscribe(
            [this](const std::string& id) { lines.push_back("claimed " + id); });
        manager.OnProgressUpdated.Subscribe([this](const std::string& id, float p) {
            lines.push_back(fmt::format("progress {} {}", id, p));
        });
        return manager;
    }
    // An achievement of bullets shot in won bounties.
    std::shared_ptr<TAchShootBullets> Shoot(const std::string& id, int32_t amount,
                                            std::vector<testachievements::Reward> rewards = {}) {
        auto asset = Add<TAchShootBullets>(id, std::move(rewards));
        asset->amount = amount;
        return asset;
    }
    void ShootBullets(uint64_t n) {
        Statistics().IncreaseBulletsShots(n);
        Frames(3);
    }
    static mpz_class GemsBalance() {
        mpz_class out = -1;
        UserInfo::GemsManagement()->GetCurrentAmount([&](const mpz_class& a) { out = a; }, {});
        return out;
    }
    static int64_t FamePoints() {
        int64_t out = -1;
        XP::XPManager::Instance().GetFame([&](int64_t f) { out = f; }, {});
        return out;
    }
    static PlayerDataSaver& Statistics() { return PlayerDataManager::Instance().Saver; }
    static Quillmoss::Backend::Achievements::AchievementSaver& Saver() {
        return TuskvaleAchivementsManager::Instance().Saver();
    }
    // The stored record's entries as "id:claimed" or "id:unclaimed".
    static std::vector<std::string> Entries() {
        auto record =
            StoredRecord<Quillmoss::Backend::Achievements::AchievementSaver::SaveData>("achievements");
        std::vector<std::string> out;
        if (!record) return out;
        for (const auto& e : record->completedAchievements)
            out.push_back(fmt::format("{}:{}", e.id, e.hasReward ? "claimed" : "unclaimed"));
        return out;
    }
    // The achievement lines only (the bounty manager's own lines dropped).
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (auto& line : std::exchange(lines, {})) {
            if (line.starts_with("achieved ") || line.starts_with("claimed ") ||
                line.starts_with("progress "))
                out.push_back(std::move(line));
        }
        return out;
    }
    // Wins bounty `index` of the current world for the first time.
    void Win(int32_t index) {
        manager->SetAvailableBounties({index}, {});
        manager->SelectBounty(index, {});
        manager->CompleteBounty({});
        Frames(2);
    }

    std::shared_ptr<TuskvaleAchievementsDB> db = std::make_shared<TuskvaleAchievementsDB>();
    std::shared_ptr<engine::services::LocalPlayGamesClient> games;
};

}  // namespace testachievements
