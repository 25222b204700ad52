/*
 * Checks weapons from their info records to the fired shot: damage totals, magazine, cool-down and
 * reload, shotgun volleys, creation errors, override records, hand poses and recoil. A test
 * typically edits an info record first, then spawns a duel with it, because the weapon is built
 * from the record at that point. Shoot's return value tells whether the trigger pull was accepted,
 * and OnShoot and OnReload tell what it led to. Time passes only through explicit frames, so the
 * cool-down and reload limits can be approached from both sides. The override tests also confirm
 * that the source asset keeps its values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CombatTestSupport.h"
#include "combat/AIModifyInfo.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/bullets/BulletSpawnerPooling.h"
#include "combat/weapons/RecoilBase.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBazooka.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "combat/weapons/WeaponModify.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using combattest::CombatTest;

TEST_F(CombatTest, DamagePerBulletIsTruncatedOnceAndTheHeadTakesTwice) {
    struct Case {
        double damage, multiplier;
        uint64_t body, head;
    };
    // The head total is twice the truncated body total, not a truncation of its own. With 60 x
    // 1.26 = 75.6 the body takes 75 and the head 150, where truncating 151.2 would give 151.
    // Likewise 0.9 becomes 0 for both, although twice 0.9 is above 1.
    const Case cases[] = {
        {60, 1.25, 75, 150},
        {60, 1.26, 75, 150},  // 75.6 truncated
        {60, 1.0, 60, 120},
        {0.9, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        engine::Engine::Reset();
        auto weapon = TestPistol();
        weapon->damagePerBullet = c.damage;
        auto info = InfoWith(c.multiplier);
        const Duel duel = SpawnDuel(weapon, TestPistol(), info);
        EXPECT_EQ(duel.player->Weapon()->TotalDamagePerBullet, c.body);
        EXPECT_EQ(duel.player->Weapon()->TotalDamagePerBulletHeadshot, c.head);
        info->damageMultiplier = 3.0;  // later changes do not move the totals
        EXPECT_EQ(duel.player->Weapon()->TotalDamagePerBullet, c.body);
    }
}

TEST_F(CombatTest, MagazineCoolDownAndReloadBoundaries) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), InfoWith(1.0, 1.5));
    WeaponBase& w = *duel.player->Weapon();
    std::vector<std::pair<int32_t, int32_t>> shots;
    std::vector<bool> reloads;
    w.OnShoot.Subscribe([&](int32_t left, int32_t capacity) { shots.emplace_back(left, capacity); });
    w.OnReload.Subscribe([&](bool started) { reloads.push_back(started); });
    const glm::vec2 right(1.0f, 0.0f);

    // Each round of the loop spends one of the six rounds and lets 0.1 s pass in two halves: the
    // shot at 0.05 s is refused, and the one at the start of the next round is accepted.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w.Shoot(right)) << "shot " << i;
        engine::Engine::Frame(0.05);
        EXPECT_FALSE(w.Shoot(right)) << "half a cool-down after shot " << i;
        engine::Engine::Frame(0.05);
    }
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_EQ(shots.back(), std::make_pair(0, 6));
    // The last round starts the reload by itself; no accepted shot came after it.
    EXPECT_EQ(reloads, std::vector<bool>{true});
    EXPECT_TRUE(w.Reloading);
    EXPECT_FALSE(w.Shoot(right));
    // The reload takes reloadTime x the character's multiplier: 1.5 s.
    for (int i = 0; i < 13; ++i)
        engine::Engine::Frame(0.1);
    // Measured from the last shot, 0.1 s of the loop above and 1.3 s here make 1.4 s, just short
    // of the 1.5 s. The two further frames reach 1.6 s.
    EXPECT_TRUE(w.Reloading);
    for (int i = 0; i < 2; ++i)
        engine::Engine::Frame(0.1);
    EXPECT_FALSE(w.Reloading);
    EXPECT_EQ(reloads, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.IsFull());
    EXPECT_TRUE(w.Shoot(right));
}

TEST_F(CombatTest, ShotOnAnEmptyMagazineStartsTheReloadAndCountsAsUsed) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    int shots = 0;
    w.OnShoot.Subscribe([&](int32_t, int32_t) { ++shots; });
    // Emptied by hand, so no last shot has started a reload yet and the next trigger pull has to
    // do it.
    w.currentBullets = 0;
    // True here means that the pull had an effect, not that a bullet left: OnShoot stays silent.
    EXPECT_TRUE(w.Shoot({1, 0}));
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(w.Reloading);
}

TEST_F(CombatTest, GroundOnlyWeaponRefusesWhileAirborne) {
    auto weapon = TestPistol();
    weapon->onlyOnGround = true;
    const Duel duel = SpawnDuel(weapon, TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    EXPECT_TRUE(w.Shoot({1, 0}));
    // 0.2 s, longer than the 0.1 s cool-down, so the refusal below can only come from being in the
    // air.
    Frames(12);
    duel.player->Up();
    Frames(2);  // between platforms
    ASSERT_FALSE(duel.player->OnGround());
    EXPECT_FALSE(w.Shoot({1, 0}));
    // One round of six went with the shot on the ground; the refused one cost nothing.
    EXPECT_EQ(w.CurrentBullets(), 5);
}

TEST_F(CombatTest, ShotgunSpendsOneRoundAndFiresEveryPellet) {
    auto shotgun = std::make_shared<WeaponInfoShotgun>();
    *static_cast<WeaponInfoBase*>(shotgun.get()) = *TestPistol();
    // These values are set after the pistol's base part has been copied in, so the copy cannot
    // overwrite them.
    shotgun->bulletTemplate = "Pellet";
    shotgun->pelletsCount = 4;
    shotgun->spread = 1.0f;
    const Duel duel = SpawnDuel(shotgun, TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    int perBullet = 0, directions = 0, shots = 0;
    std::vector<glm::vec2> aims;
    w.OnBulletShotMoreInfo.Subscribe([&](glm::vec2, glm::vec2, BulletSuperBase&) { ++perBullet; });
    w.OnBulletShot.Subscribe([&](glm::vec2 d) {
        ++directions;
        aims.push_back(d);
    });
    w.OnShoot.Subscribe([&](int32_t left, int32_t) {
        ++shots;
        EXPECT_EQ(left, 5);
    });
    ASSERT_TRUE(w.Shoot({1, 0}));
    // Four pellets raise the two bullet events four times each, but the magazine drops once, from
    // 6 to 5, with a single OnShoot.
    EXPECT_EQ(perBullet, 4);
    EXPECT_EQ(directions, 4);
    EXPECT_EQ(shots, 1);
    for (glm::vec2 d : aims)
        EXPECT_EQ(d, glm::vec2(1, 0));  // the listeners see the unspread direction
}

TEST_F(CombatTest, WeaponWhosePoolIsGoneDoesNotFire) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    int shots = 0;
    w.OnShoot.Subscribe([&](int32_t, int32_t) { ++shots; });
    engine::Engine::Destroy(w.ModelInstance->Owner());  // its removal cleans the pools
    // Lets the removal take effect before the weapon is tried.
    Frames(1);
    EXPECT_FALSE(w.Shoot({1, 0}));
    EXPECT_EQ(shots, 0);
    // A shot that finds no pool is refused before a round is spent.
    EXPECT_EQ(w.CurrentBullets(), 6);
}

TEST_F(CombatTest, WeaponWithoutAPooledBulletCannotBeMade) {
    auto weapon = TestPistol();
    weapon->bulletTemplate = "Bullet Impact";
    // The error comes when the weapon is made, not at its first shot. The type matters: the
    // std::invalid_argument used for a character without an info asset is not a std::runtime_error
    // and would fail this check.
    EXPECT_THROW(weapon->CreateWeapon(nullptr), std::runtime_error);
}

TEST_F(CombatTest, CharacterWithoutAnInfoAssetIsRefusedWithAClearError) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& stack = *duel.enemy->Platforms();
    const size_t joined = stack.Characters.size();
    // Works on a clone, so clearing the info does not touch the loaded asset that other spawns
    // share.
    auto creator = engine::CloneAsset(
        *engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/EnemyCreator"));
    creator->info = {};
    PlayerController* bare = nullptr;
    creator->Instantiate(nullptr, [&](PlayerController& c) { bare = &c; });
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->Info(), nullptr);

    // Expects the call to throw std::invalid_argument with a message naming the missing info
    // asset. Returning normally is recorded as a failure, and another type of exception is not
    // caught here, so it fails the test as well.
    auto says = [](auto&& call, const std::string& what) {
        try {
            call();
            ADD_FAILURE() << what << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("no info asset"), std::string::npos) << e.what();
        }
    };
    says([&] { TestPistol()->CreateWeapon(bare); }, "weapon made for it");
    says([&] { bare->Setup(TestPistol(), stack); }, "set-up");
    // The refusal must come before the character joins the stack; otherwise a half-made character
    // would stay in its list.
    EXPECT_EQ(stack.Characters.size(), joined) << "a refused set-up changes nothing";
    EXPECT_FALSE(bare->AlreadyInit());
    EXPECT_EQ(bare->Weapon(), nullptr);
}

TEST_F(CombatTest, WeaponOverrideAppliesOnlyItsActiveValuesToACopy) {
    auto bazooka = std::dynamic_pointer_cast<WeaponInfoBazooka>(LoadWeapon("Bazooka"));
    ASSERT_TRUE(bazooka);
    const int32_t capacity = bazooka->capacity;
    WeaponModify modify;
    // An inactive override still returns a new object with the same values, so the caller can
    // change the result freely.
    auto same = std::dynamic_pointer_cast<WeaponInfoBazooka>(modify.Modify(*bazooka));
    EXPECT_NE(same.get(), bazooka.get());
    EXPECT_EQ(same->capacity, bazooka->capacity);

    modify.active = true;
    // Each record pairs an active flag with a value. The speed of 99 below is inactive and must
    // leave the bazooka's own speed in place.
    modify.capacity = {true, 2.9f};
    modify.bulletSpeed = {false, 99.0f};
    modify.damagePerBullet = {true, 12.5};
    // The opposite of the asset's own setting, so the change shows whichever way the asset is set.
    modify.followPlayer = {true, !bazooka->followTarget};
    auto changed = std::dynamic_pointer_cast<WeaponInfoBazooka>(modify.Modify(*bazooka));
    EXPECT_EQ(changed->capacity, 2);  // truncated
    EXPECT_EQ(changed->bulletSpeed, bazooka->bulletSpeed);
    EXPECT_EQ(changed->damagePerBullet, 12.5);
    EXPECT_EQ(changed->followTarget, !bazooka->followTarget);
    EXPECT_EQ(bazooka->capacity, capacity);  // the asset itself is never changed
}

TEST_F(CombatTest, OverrideRecordsYieldTheirValueOnlyWhenActive) {
    EXPECT_EQ((AIModifyInfo::Rate{false, 5.0f}.GetValue(1.5f)), 1.5f);
    EXPECT_EQ((AIModifyInfo::Rate{true, 5.0f}.GetValue(1.5f)), 5.0f);
    struct Case {
        const char* text;
        uint64_t value;
    };
    // Whole numbers may carry a suffix: 1k is 1 x 1000 and 3M is 3 x 1000000. A fraction, a
    // negative number or a word gives 0, not the 42 stored in the record.
    const Case cases[] = {{"", 42},    {"1k", 1000}, {"250", 250}, {"3M", 3000000},
                          {"1.5k", 0}, {"-2k", 0},   {"lots", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AIModifyInfo::RateLong rate{c.text, true, 42};
        EXPECT_EQ(rate.GetValue(7), c.value);
        rate.active = false;
        // Once inactive, the record's text no longer counts and the caller's own 7 comes back.
        EXPECT_EQ(rate.GetValue(7), 7u);
    }
}

TEST_F(CombatTest, RigWithoutAnEntryUsesTheModelsPosesPlusTheGlobalAimOffset) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    WeaponBase& w = *duel.player->Weapon();
    WeaponsInCharacterDB rig;
    rig.globalOffsetAimPosition = {0.0f, 0.1f, 0.0f};
    EXPECT_EQ(rig.Position(w), w.ModelInstance->rightHandPosition);
    EXPECT_EQ(rig.AimPosition(w), w.ModelInstance->aimPosition + glm::vec3(0.0f, 0.1f, 0.0f));

    WeaponInCharacterInfo entry;
    // An entry belongs to a weapon through the info asset it refers to, so it has to be the very
    // one the weapon was made from.
    entry.Weapon.asset = w.InfoBase;
    entry.overridePositionInContainer = true;
    entry.position = {1, 2, 3};
    WeaponsInCharacterDB placed;
    placed.m_weapons = {entry};
    EXPECT_EQ(placed.Position(w), glm::vec3(1, 2, 3));
    // This rig leaves its global aim offset untouched, so the model's aim pose comes back as it
    // is.
    EXPECT_EQ(placed.AimPosition(w), w.ModelInstance->aimPosition);  // the aim pose is not overridden
    WeaponsInCharacterDB twice;
    twice.m_weapons = {entry, entry};
    // Two entries for one weapon are accepted when stored; the lookup is what refuses to choose
    // between them.
    EXPECT_THROW(twice.Get(*w.InfoBase), std::logic_error);
}

TEST_F(CombatTest, RecoilNeverPushesTheHandForwardsDownwardsOrBeyondItsReach) {
    auto weapon = TestPistol();
    weapon->recoil.offset = {0.3f, 0.2f};
    weapon->recoil.maxDistance = {0.5f, 0.25f};
    weapon->recoil.handForce = 10.0f;
    const Duel duel = SpawnDuel(weapon, TestPistol());
    auto* recoil = duel.player->Owner().GetComponentInChildren<RecoilBase>();
    ASSERT_NE(recoil, nullptr);
    ASSERT_EQ(recoil->Weapon.get(), duel.player->Weapon());
    const glm::vec3 rest = recoil->defaultPosition;
    // No frame runs between the kicks, so the hand has no time to spring back and the offsets pile
    // up. Two full offsets of 0.3 would already make 0.6, past the reach of 0.5, so the limits are
    // really put to use. Backwards is negative x and upwards is positive y.
    for (int i = 0; i < 40; ++i) {
        recoil->Kick();
        EXPECT_LE(recoil->offsetPosition.x, 0.0f);
        EXPECT_GE(recoil->offsetPosition.x, -0.5f);
        EXPECT_GE(recoil->offsetPosition.y, 0.0f);
        EXPECT_LE(recoil->offsetPosition.y, 0.25f);
    }
    Frames(60);  // springs back
    EXPECT_NEAR(glm::length(recoil->currentPosition - rest), 0.0f, 1e-3f);
    // Checks the hand in the scene as well as the computed position, since the recoil has to be
    // applied to it too.
    EXPECT_NEAR(glm::length(recoil->hand->LocalPosition() - rest), 0.0f, 1e-3f);
}
