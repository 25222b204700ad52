/*
 * Plays survival matches from loading to the return to the menu and checks the coins, the rewards,
 * the map position and the player's health on the way. The fixture installs a small catalogue, a
 * test may pick a place in it, and Fight loads the level and hands back the running manager. The
 * manager's events fill the fixture's log and record, which the tests compare after each step.
 * Fight has to run before Rewards, because it finds the result screen that Rewards reads. Waiting
 * means running frames until a condition holds or a frame limit is reached.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerMatchTest.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/results/AfterGameScreenSurvival.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "match/revive/ReviveScreen.h"
#include "meta/survival/SurvivalManager.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "progression/TestStats.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "ui/UIAnimator.h"

namespace {

using Log = std::vector<std::string>;
using Coordinates = std::tuple<int, int, int>;

// The survival level played from its set-up to the result screen's return, on a catalogue of one world
// with two sections of two levels whose hits pay 5 coins (3 times that for a headshot). The enemy's
// brain is off, so only the test decides the fight.
class SurvivalMatchTest : public matchtest::PlayerMatchTest {
protected:
    void SetUp() override {
        PlayerMatchTest::SetUp();
        auto enemy =
            engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Bounties/Enemies/FrontierCreator");
        auto weapon = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Pistol");
        auto db = std::make_shared<SurvivalWorldsDB>();
        auto world = std::make_shared<SurvivalWorldInfo>();
        // The four levels share one enemy and one weapon and pay alike, so they differ only in
        // their place on the map.
        for (int s = 0; s < 2; ++s) {
            auto section = std::make_shared<SurvivalWorldSection>();
            for (int l = 0; l < 2; ++l) {
                SurvivalWorldLevel level;
                level.coinsPerShot = 5;
                level.coinsHeadshotMultiplier = 3;
                level.m_enemy = {"", enemy};
                level.m_weapon = {"", weapon};
                section->m_levels.push_back(level);
            }
            world->m_sections.push_back({"", section});
        }
        db->_list.push_back({"", world});
        SurvivalManager::SetDB(db);
    }
    // The survival manager and its catalogue are static and outlive the fixture, so both are
    // cleared here, before the base takes down its own part.
    void TearDown() override {
        SurvivalManager::Reset();
        SurvivalManager::SetDB(nullptr);
        PlayerMatchTest::TearDown();
    }
    // Asks the condition before each frame, so one that already holds costs no frame. It is asked
    // once more after the loop: a condition met on the last frame still counts, and a timeout
    // returns false. It must therefore stand being called again after it has held.
    template <class Condition>
    static bool RunUntil(Condition done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }
    static bool Settled(const UIAnimator* a) { return a && a->Showing() && !a->Animating(); }
    static Coordinates Current() {
        // The position arrives through a callback writing to this local, so it must come before
        // GetCurrentLevel returns; otherwise the -1 values remain, which match no real place.
        Coordinates out{-1, -1, -1};
        SurvivalManager& m = SurvivalManager::Instance();
        m.GetCurrentLevel(
            [&](const SurvivalWorldSection* s, int32_t l) {
                out = {m.WorldIndexOf(*s), s->Index(), l};
            },
            {});
        return out;
    }
    // Takes zero-based indexes in world 0, the only world of the catalogue. It goes before Fight,
    // so that the match is played on that level.
    static void StartAt(int section, int level) {
        SurvivalManager& m = SurvivalManager::Instance();
        m.SetLevel(*m.SectionAt(0, section), level, {}, {});
    }

    GameManagerSurvival& Fight() {
        LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Survival"));
        EXPECT_TRUE(RunUntil([] { return GameManagerSurvival::Instance() != nullptr; }));
        GameManagerSurvival* m = GameManagerSurvival::Instance();
        m->OnCoinsChange.Subscribe(*m, [this](int32_t old, int32_t now, glm::vec3 at) {
            log.push_back(fmt::format("coins {} {} {}", old, now, at.x));
        });
        m->OnComplete.Subscribe(*m, [this](bool win) { log.push_back(win ? "won" : "lost"); });
        m->OnCompleteData.Subscribe(*m, [this](const GameManagerSurvival::CompletionData& r) { record = r; });
        // The subscriptions above come before this wait, so an event raised while the match starts
        // is not missed. A negative startTime means the fight has not begun.
        EXPECT_TRUE(RunUntil([&] { return m->startTime >= 0.0f; }));
        result = engine::Engine::FindObjectOfType<HUD::AfterGameScreenSurvival>(true);
        if (auto* brain = m->CurrentEnemy->Owner().GetComponent<CharacterAI>()) brain->SetEnabled(false);
        return *m;
    }
    // Reading the health at the moment of the blow makes it exceed any upgraded health by 1000. A
    // player killed this way is first offered a revive, so a loss also needs a refusal.
    static void Kill(PlayerController* c) { c->TakeDamage(c->Health() + 1000); }
    // Claims the money and skips the gems until the match is gone; the screens shown, in order.
    Log Rewards() {
        Log shown;
        // The clicks happen inside the condition, which stays false until the match is gone, for
        // at most 3600 frames. Each flag limits its screen to one click, since a settled screen
        // would otherwise be clicked again on the next frame.
        bool moneyDone = false, gemsDone = false;
        RunUntil(
            [&] {
                // This check stays first: the result screen was found in the level and may
                // disappear with it, so it is not read once the manager is gone.
                if (!GameManagerSurvival::Instance()) return true;
                UnlockMoneyScreen* cash = result->moneyScreen.Get();
                UnlockGemsScreen* gems = result->gemsScreen.Get();
                if (!moneyDone && cash && Settled(cash->m_showAnim.Get())) {
                    moneyDone = true;
                    shown.push_back("money");
                    cash->unlockButton->onClick.Invoke();
                }
                if (!gemsDone && gems && Settled(gems->m_showAnim.Get())) {
                    gemsDone = true;
                    shown.push_back("gems");
                    gems->skipBtn->onClick.Invoke();
                }
                return false;
            },
            60 * 60);
        return shown;
    }

    Log log;
    GameManagerSurvival::CompletionData record;
    // Found by Fight and null before it; the fixture does not own it.
    HUD::AfterGameScreenSurvival* result = nullptr;
};

// Each hit of a player's bullet pays the level's coins, a headshot times its multiplier; the won level
// pays them through the money screen after a slowed second and advances the map by one level.
TEST_F(SurvivalMatchTest, HitsEarnCoinsAndAWinPaysThemAndAdvancesTheMap) {
    // Index 1 is the second level, hence the 2 in both counters, and the last of its section, so
    // the win has to cross into section 1.
    StartAt(0, 1);
    GameManagerSurvival& m = Fight();
    EXPECT_EQ(m.WorldLevel, 2);
    EXPECT_EQ(m.GlobalLevel, 2);
    WeaponBase& weapon = *m.Player->Weapon();
    std::vector<engine::Ref<BulletSuperBase>> fired;
    weapon.OnBulletShotMoreInfo.Subscribe(
        *m.Player, [&](glm::vec2, glm::vec2, BulletSuperBase& b) { fired.emplace_back(&b); });
    // A last shot far in the past keeps the weapon's delay between shots from holding this one
    // back.
    weapon.lastShootTime = -1e9f;
    weapon.Shoot({1.0f, 0.0f});
    ASSERT_EQ(fired.size(), 1u);
    BulletHitInfo body;
    body.contactPoint = {2.0f, 1.0f, 0.0f};
    BulletHitInfo head = body;
    head.isHeadshot = true;
    head.contactPoint = {3.0f, 1.0f, 0.0f};
    // The hits are raised by hand on the bullet's event, so their number and kind are fixed. The
    // body hit takes the total from 0 to 5, and the headshot adds 5 * 3 = 15 to reach 20. The last
    // figure of each log line is the contact's x, which tells the two hits apart.
    fired[0]->OnHitTarget.Invoke(*m.CurrentEnemy, body);
    fired[0]->OnHitTarget.Invoke(*m.CurrentEnemy, head);
    EXPECT_EQ(log, (Log{"coins 0 5 2", "coins 5 20 3"}));

    const mpz_class before = UserInfo::Money();
    Kill(m.CurrentEnemy.Get());
    EXPECT_TRUE(record.win);
    EXPECT_EQ(record.coins, 20);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the win slows the game";
    // At half speed a game second takes about 120 frames of a sixtieth each: 100 frames are still
    // short of it, and 30 more go past it.
    Frames(100);
    EXPECT_FALSE(result->IsShowing()) << "shown after one second of game time";
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Current(), Coordinates(0, 0, 1)) << "not advanced before the rewards";
    const Log shown = Rewards();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "money");
    EXPECT_EQ(GameManagerSurvival::Instance(), nullptr) << "the match ended";
    EXPECT_EQ(UserInfo::Money(), before + 20);
    EXPECT_EQ(Current(), Coordinates(0, 1, 0)) << "the next section's first level";
}

TEST_F(SurvivalMatchTest, AWinWithoutHitsPaysOneHitsCoins) {
    GameManagerSurvival& m = Fight();
    // The blow goes straight to TakeDamage without a bullet, so no hit has paid anything; the 5 is
    // the value of one body hit.
    Kill(m.CurrentEnemy.Get());
    EXPECT_EQ(record.coins, 5);
    EXPECT_EQ(m.Coins, 5);
}

// A loss raises an all-zero record at once, keeps the map where it was, and the menu is back 2.5 s of
// game time later.
TEST_F(SurvivalMatchTest, ALossLeavesTheMapAndReturnsToTheMenu) {
    StartAt(1, 0);
    GameManagerSurvival& m = Fight();
    Kill(m.Player.Get());
    auto* revive = engine::Engine::FindObjectOfType<ReviveScreen>();
    ASSERT_TRUE(RunUntil([&] { return revive && revive->Prompting(); }));
    revive->Refuse();
    // Checked with no frame after the refusal, so the loss has to be raised within that call.
    EXPECT_EQ(log, Log{"lost"});
    EXPECT_FALSE(record.win);
    EXPECT_EQ(record.coins, 0);
    EXPECT_TRUE(result->IsShowing());
    // At 60 frames a second, 2.5 s are 150 frames: the match still stands after 140 and must be
    // gone within the next 30.
    Frames(140);
    EXPECT_NE(GameManagerSurvival::Instance(), nullptr);
    EXPECT_TRUE(RunUntil([] { return GameManagerSurvival::Instance() == nullptr; }, 30));
    EXPECT_EQ(Current(), Coordinates(0, 1, 0));
}

// The survival player carries the owned levels of the older stats on top of its values.
TEST_F(SurvivalMatchTest, ThePlayerFightsWithTheOwnedStats) {
    auto stats = testprogression::InstallTestStats();
    for (const char* id : {"health.0", "health.1"})
        stats->health->Saver()->Purchase(id, {}, {});
    stats->health->HandleReset({}, {});
    uint64_t base = 0;
    PlayerInfoSaver::GetModifiedPlayer([&base](auto info) { base = info->health; }, {});
    // Zero here would mean that the callback had not delivered the player's health, and the
    // comparison below would then prove nothing.
    ASSERT_GT(base, 0u);
    GameManagerSurvival& m = Fight();
    EXPECT_EQ(m.Player->Health(), base + 150);
    // The stats instance is static, so it is cleared to keep the bought levels out of later tests.
    Stats::PlayerStats::SetInstance(nullptr);
}

}  // namespace
