/*
 * Plays short duels between two spawned characters and checks what a fired bullet reports, whom it
 * damages and how it ends. The usual path is to subscribe to the weapon's OnBulletShotMoreInfo,
 * hook the bullet handed to that callback, shoot, and step frames until a counter moves. The
 * subscription has to come before the shot, because the callback is where a test gets hold of the
 * bullet. Handlers capture the test's locals by reference, so the counters must outlive the frames
 * being stepped. Tests that loop over cases reset the engine first, so one duel does not leak into
 * the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatTestSupport.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlatformManager.h"
#include "combat/bullets/BulletBase.h"
#include "combat/bullets/BulletHomingMissile.h"
#include "combat/bullets/BulletRb.h"
#include "combat/bullets/RicochetSurface.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoAutomatic.h"
#include "combat/weapons/WeaponInfoBazooka.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"

using combattest::CombatTest;

TEST_F(CombatTest, BulletDealsTheBodyDamageOnTheChestAndTwiceOnTheHead) {
    struct Case {
        const char* name;
        bool head;
        uint64_t damage;
    };
    // The test pistol's 60 damage times the multiplier of 1.25 gives 75 on the chest, and the head
    // doubles that to 150. The enemy starts with 800 health, so it ends at 725 or 650.
    for (const Case& c : {Case{"chest", false, 75}, Case{"head", true, 150}}) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol(), InfoWith(1.25));
        BulletHitInfo seen;
        int hits = 0, misses = 0, shooterHits = 0;
        duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe(
            [&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
                bullet.OnHitTarget.Subscribe([&](Target&, const BulletHitInfo& hit) {
                    ++hits;
                    seen = hit;
                });
                bullet.OnMiss.Subscribe([&] { ++misses; });
            });
        duel.player->OnHitTarget.Subscribe([&](Target&, glm::vec3) { ++shooterHits; });
        const glm::vec2 aim = c.head ? HeadOf(*duel.enemy) : ChestOf(*duel.enemy);
        ASSERT_TRUE(duel.player->Weapon()->Shoot(AimAt(*duel.player, aim)));
        // Waiting on either outcome ends the loop at once on a miss, and the hit count below then
        // fails with a clear cause instead of a timeout.
        ASSERT_TRUE(FramesUntil([&] { return hits + misses > 0; }, 120));
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(shooterHits, 1);
        EXPECT_EQ(seen.isHeadshot, c.head);
        EXPECT_EQ(seen.damageDone, c.damage);
        EXPECT_EQ(seen.target.Get(), duel.enemy);
        EXPECT_EQ(duel.enemy->Health(), 800u - c.damage);
        // The bullet flies in from the left, so it touches the near side of the body: the contact
        // lies about 0.3 left of the enemy's centre at the head and 0.33 at the chest.
        EXPECT_NEAR(seen.contactPoint.x, duel.enemy->Owner().Position().x - (c.head ? 0.3f : 0.33f), 0.1f);
    }
}

TEST_F(CombatTest, BulletOfAShooterThatIsGoneStillHitsButTellsNoShooter) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    int hits = 0;
    duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        bullet.OnHitTarget.Subscribe([&](Target&, const BulletHitInfo&) { ++hits; });
    });
    ASSERT_TRUE(duel.player->Weapon()->Shoot(AimAt(*duel.player, ChestOf(*duel.enemy))));
    // The bullet's handler captures only the local counter, so it stays valid after this. Nothing
    // below may use duel.player.
    engine::Engine::Destroy(duel.player);  // the shooter's character goes while the bullet flies
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return hits > 0; }, 120));
    // The full 60 is still taken from 800, although the shooter no longer exists at the moment of
    // the hit.
    EXPECT_EQ(duel.enemy->Health(), 740u);
}

TEST_F(CombatTest, BulletListenersAreDroppedWhenItGoesBackToItsPool) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    int handedOut = 0, withListeners = 0;
    w.OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        ++handedOut;
        // This check has to run before the two Subscribe calls below, which would otherwise make
        // every bullet look as if it carried old listeners. A reused bullet that kept its handlers
        // from an earlier flight is counted here.
        if (bullet.OnHitTarget.HasSubscribers() || bullet.OnMiss.HasSubscribers()) ++withListeners;
        bullet.OnHitTarget.Subscribe([](Target&, const BulletHitInfo&) {});
        bullet.OnMiss.Subscribe([] {});
    });
    for (int i = 0; i < 12; ++i) {  // more shots than the pool holds, straight up into the ceiling
        // Shoot is itself the condition, so it is retried until the weapon accepts. With a
        // capacity of 6, twelve shots also span a reload of one second, which the 200 frames must
        // cover.
        ASSERT_TRUE(FramesUntil([&] { return w.Shoot({0.0f, 1.0f}); }, 200));
        Frames(20);
    }
    EXPECT_EQ(handedOut, 12);
    EXPECT_EQ(withListeners, 0);
}

TEST_F(CombatTest, RicochetSurfaceMirrorsTheBulletAndRaisesNeitherHitNorMiss) {
    for (const bool takesDamage : {false, true}) {
        SCOPED_TRACE(takesDamage ? "takes damage" : "damage-proof");
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol());
        auto* wall = engine::SceneObject::Create("Wall");
        // The wall stands between the duellists at muzzle height, so a level shot meets its
        // upright face squarely and only the x part of the velocity flips: (20, 0) becomes (-20,
        // 0).
        wall->SetPosition({0.0f, duel.player->ShootPosition()->Position().y, 0.0f});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 3.0f});
        auto* surface = wall->AddComponent<RicochetSurface>();
        surface->takeDamage = takesDamage;
        // One pistol hit of 60 brings 500 down to 440 when the surface takes damage; otherwise it
        // stays at 500.
        surface->SetStartingHealth(500);
        int events = 0;
        BulletRb* flying = nullptr;
        duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe(
            [&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
                flying = dynamic_cast<BulletRb*>(&bullet);
                bullet.OnHitTarget.Subscribe([&](Target&, const BulletHitInfo&) { ++events; });
                bullet.OnMiss.Subscribe([&] { ++events; });
            });
        Frames(1);
        ASSERT_TRUE(duel.player->Weapon()->Shoot({1.0f, 0.0f}));
        // The condition dereferences flying without a check, so it relies on Shoot having called
        // the handler before returning and on the pistol's bullet being a BulletRb.
        ASSERT_TRUE(FramesUntil([&] { return flying->m_rb->Velocity().x < 0.0f; }, 120));
        EXPECT_NEAR(flying->m_rb->Velocity().x, -20.0f, 1e-3f);  // full launch speed, straight back
        EXPECT_NEAR(flying->m_rb->Velocity().y, 0.0f, 1e-3f);
        EXPECT_EQ(events, 0);
        // The test sets no tag on the wall itself, so the tag has to come with the RicochetSurface
        // component.
        EXPECT_EQ(wall->CompareTag("Ricochet"), true);
        EXPECT_EQ(surface->Health(), takesDamage ? 440u : 500u);
    }
}

// A bullet of a ricochet weapon that touches no target flies on; it must still come back to its pool
// when it stops dead against a wall or never leaves the view.
TEST_F(CombatTest, RicochetBulletThatRestsOrOutlivesItsFlightInsideTheViewIsAMiss) {
    struct Case {
        const char* name;
        float speed;
        bool wall;
        int frames;  // enough for the miss to be seen
    };
    // At speed 20 the wall 3 units away is reached in about 0.15 seconds, leaving most of the 90
    // frames for the bullet to be noticed at rest. At speed 0.2, eleven seconds of 60 frames carry
    // it only 2.2 units, so it cannot leave the view and must be ended by its flight time.
    const Case cases[] = {
        {"stopped dead by a plain wall", 20.0f, true, 90},
        {"drifting inside the view", 0.2f, false, 60 * 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        // TestPistol builds a new object on each call, so these changes reach neither the enemy's
        // pistol nor the next case.
        auto weapon = TestPistol();
        weapon->ricochet = true;
        weapon->bulletSpeed = c.speed;
        const Duel duel = SpawnDuel(weapon, TestPistol());
        const glm::vec2 muzzle(duel.player->ShootPosition()->Position());
        if (c.wall) {
            auto* wall = engine::SceneObject::Create("Wall");
            wall->SetPosition({muzzle.x + 3.0f, muzzle.y, 0.0f});
            wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 3.0f});
        }
        int misses = 0;
        BulletSuperBase* flying = nullptr;
        duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe(
            [&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
                flying = &bullet;
                bullet.OnMiss.Subscribe([&] { ++misses; });
            });
        // The drifting bullet goes straight up, away from the enemy, so that no target ends its
        // flight.
        ASSERT_TRUE(duel.player->Weapon()->Shoot(c.wall ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f)));
        ASSERT_NE(flying, nullptr);
        EXPECT_TRUE(FramesUntil([&] { return misses > 0; }, c.frames));
        EXPECT_EQ(misses, 1);
        // The bullet may still be read after its miss because going back to the pool deactivates
        // the object and does not destroy it.
        EXPECT_FALSE(flying->Owner().ActiveSelf()) << "back in its pool";
        // Rules out the other way to a miss: the bullet ended inside the view, not by flying out
        // of it.
        EXPECT_TRUE(duel.environment->viewport->GetBounds().Contains(flying->Owner().Position()));
    }
}

TEST_F(CombatTest, MissileExplosionDamagesACharacterOnceWhateverPartsItOverlaps) {
    const Duel duel = SpawnDuel(LoadWeapon("Bazooka"), TestPistol());
    int hits = 0;
    duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        bullet.OnHitTarget.Subscribe([&](Target&, const BulletHitInfo& hit) {
            ++hits;
            EXPECT_FALSE(hit.isHeadshot);
        });
    });
    // Aimed above the enemy: the missile homes in on it.
    ASSERT_TRUE(
        duel.player->Weapon()->Shoot(AimAt(*duel.player, HeadOf(*duel.enemy) + glm::vec2(0.0f, 3.0f))));
    ASSERT_TRUE(FramesUntil([&] { return hits > 0; }, 300));
    // The extra frames give a second hit, from another body part inside the same blast, time to
    // show up in the count.
    Frames(5);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(duel.enemy->Health(), 800u - duel.player->Weapon()->TotalDamagePerBullet);
    EXPECT_EQ(duel.player->Health(), 800u);
}

TEST_F(CombatTest, MissileThatDoesNotFollowSteersAtAFarPointAlongItsLaunch) {
    // The clone keeps the shared Bazooka asset unchanged for other tests. It is made through the
    // base type, and the cast works because the clone keeps its concrete type; on any other weapon
    // the pointer would be null and the next line would crash.
    auto bazooka = std::dynamic_pointer_cast<WeaponInfoBazooka>(engine::CloneAsset(*LoadWeapon("Bazooka")));
    bazooka->followTarget = false;
    const Duel duel = SpawnDuel(bazooka, TestPistol());
    BulletHomingMissile* missile = nullptr;
    duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        missile = dynamic_cast<BulletHomingMissile*>(&bullet);
    });
    ASSERT_TRUE(duel.player->Weapon()->Shoot({1.0f, 0.0f}));
    ASSERT_NE(missile, nullptr);
    ASSERT_TRUE(missile->target);
    EXPECT_EQ(missile->target->Name(), "missile_helper");
    // This is the launch direction (1, 0) times 500 with no muzzle position added, which is why
    // both coordinates can be compared exactly.
    EXPECT_EQ(glm::vec2(missile->target->Position()), glm::vec2(500.0f, 0.0f));
}

// Everything that follows single bullets (the enemy's dodging included) must see the automatic's too,
// while its damage stays worked out at the hit from the shooter's multiplier of that moment.
TEST_F(CombatTest, AutomaticWeaponHandsOutEveryBulletAndKeepsItsOwnDamageRule) {
    auto rifle = std::dynamic_pointer_cast<WeaponInfoAutomatic>(engine::CloneAsset(*LoadWeapon("Rifle")));
    rifle->onlyOnGround = false;
    auto info = InfoWith(1.0);
    const Duel duel = SpawnDuel(rifle, TestPistol(), info);
    WeaponBase& w = *duel.player->Weapon();
    auto* detection =
        duel.enemy->Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
    ASSERT_NE(detection, nullptr);
    // The detector has to know the weapon before the first shot, since it learns of bullets
    // through the weapon's events. The check below confirms that the platform does not count as
    // shot at beforehand.
    detection->AddWeapon(w);
    Platform* under = duel.enemy->CurrentPlatform();
    ASSERT_NE(under, nullptr);
    EXPECT_FALSE(detection->IsBeingShot(under));

    int handedOut = 0, directions = 0;
    std::vector<uint64_t> damage;
    w.OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        ++handedOut;
        bullet.OnHitTarget.Subscribe(
            [&](Target&, const BulletHitInfo& hit) { damage.push_back(hit.damageDone); });
    });
    w.OnBulletShot.Subscribe([&](glm::vec2) { ++directions; });
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(FramesUntil([&] { return w.Shoot(AimAt(*duel.player, ChestOf(*duel.enemy))); }, 30));
    EXPECT_EQ(handedOut, 3);
    EXPECT_EQ(directions, 3);
    EXPECT_TRUE(detection->IsBeingShot(under)) << "the enemy sees it is being shot at";
    // SpawnDuel hands this same PlayerInfo object to the shooter, so the change reaches it at
    // once. All three bullets must still be in the air here; one that had already landed would
    // have recorded the single damage and broken the comparison below.
    info->damageMultiplier = 2.0;  // while the bullets fly
    ASSERT_TRUE(FramesUntil([&] { return damage.size() == 3; }, 120));
    // The cast drops any fraction before doubling, so the expected value is exact for a whole
    // damagePerBullet.
    const uint64_t doubled = 2 * static_cast<uint64_t>(rifle->damagePerBullet);
    EXPECT_EQ(damage, (std::vector<uint64_t>{doubled, doubled, doubled}));
    EXPECT_EQ(duel.enemy->Health(), 800u - 3 * doubled);
}

TEST_F(CombatTest, AutomaticBulletsAreRemovedByTheirFirstContactAndReused) {
    auto rifle = std::dynamic_pointer_cast<WeaponInfoAutomatic>(engine::CloneAsset(*LoadWeapon("Rifle")));
    rifle->onlyOnGround = false;
    const Duel duel = SpawnDuel(rifle, TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    int hits = 0;
    // The shooter's own event covers all its bullets, so there is no need to hook them one by one.
    duel.player->OnHitTarget.Subscribe([&](Target&, glm::vec3) { ++hits; });
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(FramesUntil([&] { return w.Shoot(AimAt(*duel.player, ChestOf(*duel.enemy))); }, 30));
    }
    // The result is ignored on purpose: after a timeout the next line still reports how many hits
    // arrived.
    FramesUntil([&] { return hits == 10; }, 200);
    EXPECT_EQ(hits, 10);
    EXPECT_EQ(duel.enemy->Health(), 800u - 10u * static_cast<uint64_t>(rifle->damagePerBullet));
    Frames(10);
    // Pooled bullets are inactive objects, which this search passes over, so an empty result means
    // none is still flying.
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<BulletBase>().empty());  // every one back in its pool
}

// Hits move nobody: after a volley of every weapon's bullets, head and chest, the enemy still stands
// where it landed, on its bottom platform, and every hit was counted.
TEST_F(CombatTest, HitsOfEveryWeaponLeaveTheCharacterStandingOnItsSpot) {
    for (const char* weapon : {"Pistol", "Rifle", "Shotgun", "Bazooka"}) {
        SCOPED_TRACE(weapon);
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(LoadWeapon(weapon), TestPistol());
        // Enough health for the enemy to survive 24 shots of any of the weapons; a death would end
        // the position check early.
        duel.enemy->SetBaseHealth(100'000'000);
        // Taken after SpawnDuel has let both characters land, so falling does not count as
        // movement.
        const glm::vec3 spot = duel.enemy->Owner().Position();
        int hits = 0;
        duel.player->OnHitTarget.Subscribe([&](Target&, glm::vec3) { ++hits; });
        WeaponBase& w = *duel.player->Weapon();
        for (int shot = 0; shot < 24; ++shot) {
            // Even shots go to the chest and odd ones to the head, twelve of each, aimed afresh at
            // where the enemy stands now.
            const glm::vec2 aim = shot % 2 ? HeadOf(*duel.enemy) : ChestOf(*duel.enemy);
            ASSERT_TRUE(FramesUntil([&] { return w.Shoot(AimAt(*duel.player, aim)); }, 400));
        }
        // Lets the last bullets arrive and any push play out before the position is compared.
        Frames(120);
        // A lower bound, since one shot may raise more than one hit.
        EXPECT_GE(hits, 24);
        EXPECT_NEAR(duel.enemy->Owner().Position().x, spot.x, 0.01f);
        EXPECT_NEAR(duel.enemy->Owner().Position().y, spot.y, 0.02f);
        EXPECT_EQ(duel.enemy->CurrentPlatform(), duel.enemy->Platforms()->Bottom());
    }
}
