// The combo counter and the ability meter, driven by the player's real shots whose hits and misses the
// test announces itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/CombatTestSupport.h"
#include "combat/abilities/ComplexComboDetector.h"
#include "combat/abilities/DamageMultiplierAbility.h"
#include "combat/abilities/InvencibleAbility.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"

namespace {

using combattest::CombatTest;

class AbilityTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        duel = SpawnDuel(TestPistol(), TestPistol(), InfoWith(1.0));
        weapon = duel.player->Weapon();
        weapon->OnBulletShotMoreInfo.Subscribe(
            *duel.player, [this](glm::vec2, glm::vec2, BulletSuperBase& b) { fired.emplace_back(&b); });
    }
    // One shot of the player's, full magazine and no cool-down; its bullet.
    BulletSuperBase& Shot() {
        weapon->currentBullets = weapon->InfoBase->capacity;
        weapon->lastShootTime = -1e9f;
        weapon->Shoot({1.0f, 0.0f});
        return *fired.back();
    }
    void Hit(BulletSuperBase& bullet) { bullet.OnHitTarget.Invoke(*duel.enemy, BulletHitInfo{}); }

    Duel duel;
    WeaponBase* weapon = nullptr;
    std::vector<engine::Ref<BulletSuperBase>> fired;
};

// Hits count up to the most and stay there silently; a miss ends the run, announced even at 0; a bullet
// counts once however often it hits.
TEST_F(AbilityTest, SimpleComboCountsHitsInARow) {
    SimpleComboDetector combo(duel.player, 2);
    std::vector<std::pair<int, int>> changes;
    combo.OnComboChange.Subscribe([&](int32_t old, int32_t now) { changes.emplace_back(old, now); });
    BulletSuperBase& first = Shot();
    Hit(first);
    Hit(first);
    Hit(Shot());
    Hit(Shot());  // at the most already
    EXPECT_EQ(combo.Combo(), 2);
    Shot().OnMiss.Invoke();
    Shot().OnMiss.Invoke();
    const std::vector<std::pair<int, int>> expected{{0, 1}, {1, 2}, {2, 0}, {0, 0}};
    EXPECT_EQ(changes, expected);
}

// Hits fill the meter (times the running combo); the hit that fills it leaves it exactly full and starts
// the ability once; while it runs hits add nothing and each shot costs 2, below 0 too; the next update
// stops it at 0. An idle meter drains at its full amount over ten seconds once half a second has passed
// since the last hit.
TEST_F(AbilityTest, MeterFillsRunsAndDrains) {
    Abilities::DamageMultiplierAbilityInfo info;
    info.totalAmount = 50.0f;
    auto ability = info.CreateAbility(*duel.player);
    std::vector<bool> executions;
    ability->OnExecute.Subscribe([&](bool on) { executions.push_back(on); });
    Hit(Shot());  // combo 1: +10
    Hit(Shot());  // combo 2: +20
    EXPECT_FLOAT_EQ(ability->CurrentValue(), 30.0f);
    EXPECT_FALSE(ability->Executing());
    Hit(Shot());  // combo 3: +30, past the top
    EXPECT_FLOAT_EQ(ability->CurrentValue(), 50.0f);
    EXPECT_TRUE(ability->Executing());
    EXPECT_DOUBLE_EQ(duel.player->Info()->damageMultiplier, 2.0);
    Hit(Shot());
    EXPECT_FLOAT_EQ(ability->CurrentValue(), 48.0f) << "a shot costs 2, its hit adds nothing";
    ability->SetCurrentValue(1.0f);
    Shot();
    EXPECT_FLOAT_EQ(ability->CurrentValue(), -1.0f);
    ability->Update();
    EXPECT_FALSE(ability->Executing());
    EXPECT_FLOAT_EQ(ability->CurrentValue(), 0.0f);
    EXPECT_DOUBLE_EQ(duel.player->Info()->damageMultiplier, 1.0);
    EXPECT_EQ(executions, (std::vector<bool>{true, false}));

    ability->ComboDetector().ResetCombo();
    Hit(Shot());
    const float filled = ability->CurrentValue();
    ASSERT_FLOAT_EQ(filled, 10.0f);
    auto drainFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            ability->Update();
        }
    };
    drainFor(24);  // 0.4 s: still within the pause
    EXPECT_FLOAT_EQ(ability->CurrentValue(), filled);
    drainFor(18);  // 0.3 s more: 0.2 s of draining at 5 a second
    EXPECT_NEAR(ability->CurrentValue(), filled - 1.0f, 0.2f);
}

// The invincible ability makes the player unhittable while it runs.
TEST_F(AbilityTest, InvincibleWhileRunning) {
    Abilities::InvencibleAbilityInfo info;
    info.totalAmount = 10.0f;
    auto ability = info.CreateAbility(*duel.player);
    Hit(Shot());
    EXPECT_TRUE(duel.player->Invincible);
    ability->SetCurrentValue(0.0f);
    ability->Update();
    EXPECT_FALSE(duel.player->Invincible);
}

// The complex combo counts the latest run of hits in firing order: a bullet still in flight behind a
// counted hit holds the count, one in flight ahead of every landed bullet is passed over.
TEST_F(AbilityTest, ComplexComboCountsTheRunInFiringOrder) {
    struct Case {
        const char* name;
        int maxCombo;
        std::string events;  // "S" fires the next bullet, "hN" / "mN" lands bullet N as a hit / a miss
        std::vector<std::pair<int, int>> changes;
    };
    const std::vector<Case> cases = {
        {"in order", 3, "SSSh0h1h2", {{0, 1}, {1, 2}, {2, 3}}},
        {"newest first: the gap holds the count", 3, "SSSh2h0h1", {{0, 3}}},
        {"a miss breaks the run behind it", 3, "SSSh0m1h2", {{0, 1}, {1, 0}, {0, 1}}},
        {"capped at the most", 3, "SSSSSh0h1h2h3h4", {{0, 1}, {1, 2}, {2, 3}}},
        {"a bullet dropped from the window no longer counts", 1, "SSSh0h2", {{0, 1}}},
        {"a hit then a miss of the same bullet stays a hit", 2, "SSh0m0h1", {{0, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        fired.clear();
        ComplexComboDetector combo(duel.player, c.maxCombo);
        std::vector<std::pair<int, int>> changes;
        combo.OnComboChange.Subscribe([&](int32_t old, int32_t now) { changes.emplace_back(old, now); });
        for (size_t i = 0; i < c.events.size(); ++i) {
            if (c.events[i] == 'S') {
                Shot();
                continue;
            }
            BulletSuperBase& bullet = *fired.at(static_cast<size_t>(c.events[i + 1] - '0'));
            if (c.events[i] == 'h') {
                Hit(bullet);
            } else {
                bullet.OnMiss.Invoke();
            }
            ++i;
        }
        EXPECT_EQ(changes, c.changes) << c.name;
        EXPECT_LE(combo.bullets.size(), static_cast<size_t>(2 * c.maxCombo)) << c.name;
    }
}

}  // namespace
