// The HUDs of the story fights that no level plays yet: against several enemies, against the clock, and
// a boss duel under the bounty's HUD. Each is the game's own template over two spawned characters.
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "content/match/MatchContent.h"
#include "match/environment/EnvironmentManager.h"
#include "match/hud/CountdownUI.h"
#include "match/hud/HUDManagerMultipleEnemies.h"
#include "match/hud/HUDManagerSurvival.h"
#include "match/hud/HUDManagerXMinionsOnTime.h"
#include "match/hud/TargetUI.h"
#include "match/hud/WeaponUI.h"
#include "match/managers/GameManagerBoss.h"
#include "match/managers/GameManagerMultipleEnemies.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"

namespace {

class HudVariantsTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        engine::Templates::Instantiate("Arena");
        EnvironmentManager* arena = EnvironmentManager::Instance();
        auto creator = engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator");
        auto info = engine::AssetDatabase::Load<PlayerInfo>("Data/Characters/Duelist");
        auto pistol = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Pistol");
        arena->playerSpawner->Spawn(info, *creator, pistol, [this](PlayerController& c) { a = &c; });
        arena->enemySpawner->Spawn(info, *creator, pistol, [this](PlayerController& c) { b = &c; });
        Frames(30);
        ASSERT_TRUE(a && b);
    }
    // The match's manager, then its HUD from the template, set up as the manager's set-up does.
    template <class Manager, class Hud>
    std::pair<Manager*, Hud*> Match(const char* hudTemplate) {
        auto* manager = engine::SceneObject::Create("Manager")->AddComponent<Manager>();
        engine::Templates::Instantiate(hudTemplate);
        Frames(1);
        auto* hud = dynamic_cast<Hud*>(HUDManager::InstanceBase());
        if (hud) hud->Setup();
        return {manager, hud};
    }

    PlayerController* a = nullptr;
    PlayerController* b = nullptr;
};

// Each enemy the manager numbers gets the bar of its slot, and only such a bar shows; a number past
// the slots is ignored.
TEST_F(HudVariantsTest, SeveralEnemiesEachHaveTheirBar) {
    auto [manager, hud] =
        Match<GameManagerMultipleEnemies, HUDManagerMultipleEnemies>(content::kMultipleEnemiesHudTemplate);
    ASSERT_TRUE(manager && hud);
    ASSERT_EQ(hud->m_enemyTargets.size(), 3u);
    manager->OnEnemySet.Invoke(*a, 0);
    manager->OnEnemySet.Invoke(*b, 1);
    manager->OnEnemySet.Invoke(*a, 3);
    EXPECT_EQ(hud->m_enemyTargets[0]->target.Get(), a);
    EXPECT_EQ(hud->m_enemyTargets[1]->target.Get(), b);
    EXPECT_FALSE(hud->m_enemyTargets[2]->target);
    EXPECT_TRUE(hud->m_enemyTargets[1]->Owner().ActiveSelf());
    EXPECT_FALSE(hud->m_enemyTargets[2]->Owner().ActiveSelf()) << "a slot with no enemy is out of sight";
    manager->IsPlaying = true;  // damage counts while the fight is on
    b->TakeDamage(b->BaseHealth / 2);
    EXPECT_FLOAT_EQ(hud->m_enemyTargets[1]->healthBar->value, 0.5f);
    EXPECT_FLOAT_EQ(hud->m_enemyTargets[0]->healthBar->value, 1.0f);
}

// The counter reads defeated of target from the start; the clock shows the target time, then once
// started the whole seconds left, never below "00". The weapon bar fills over the reload time while
// reloading is set.
TEST_F(HudVariantsTest, MinionsAgainstTheClock) {
    auto* manager = engine::SceneObject::Create("Manager")->AddComponent<GameManagerXMinionsOnTime>();
    manager->targetCount = 12;
    manager->targetTime = 8.0f;
    engine::Templates::Instantiate(content::kMinionsOnTimeHudTemplate);
    Frames(1);
    auto* hud = dynamic_cast<HUDManagerXMinionsOnTime*>(HUDManager::InstanceBase());
    ASSERT_NE(hud, nullptr);
    hud->Setup();
    EXPECT_EQ(hud->currentTxt->text, "0/12");
    EXPECT_EQ(hud->timerTxt->text, "08");
    manager->OnCountChange.Invoke(3);
    EXPECT_EQ(hud->currentTxt->text, "3/12");
    manager->OnEnemySet.Invoke(*b);
    EXPECT_EQ(hud->m_enemyTarget->target.Get(), b);
    manager->OnStartTime.Invoke(engine::Time::ScaledTime(), 8.0f);
    Frames(75);  // 1.25 s: 6.75 left
    EXPECT_EQ(hud->timerTxt->text, "07");
    Frames(600);
    EXPECT_EQ(hud->timerTxt->text, "00");

    auto* weapon = hud->Owner().GetComponentInChildren<WeaponUI>(true);
    ASSERT_NE(weapon, nullptr);
    weapon->player = a;
    weapon->reloading = true;
    const float reload = a->Weapon()->InfoBase->reloadTime;
    Frames(static_cast<int64_t>(reload * 30.0f));
    EXPECT_NEAR(weapon->timeBar->value / weapon->timeBar->max, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(weapon->timeBar->max, reload);
}

// A boss duel under the bounty's HUD: the boss manager's enemy gets the enemy bar, and a story
// countdown starts the countdown bar.
TEST_F(HudVariantsTest, BossDuelSetsTheEnemyAndCountsDown) {
    auto [manager, hud] = Match<GameManagerBoss, HUDManagerSurvival>("Match HUD");
    ASSERT_TRUE(manager && hud);
    manager->OnEnemySet.Invoke(*b);
    EXPECT_EQ(hud->m_enemyTarget->target.Get(), b);
    Frames(40);  // the story start menu starts the duel (and its own countdown) half a second in
    manager->OnCountdownStart.Invoke(1.5f);
    Frames(36);
    EXPECT_NEAR(hud->m_countdownUI->timer->value, 0.5f, 0.03f);
}

}  // namespace
