/*
 * Checks how a modifier turns an enemy asset from the catalogue into a tuned copy. The general
 * overrides each have a switch of their own, while the boss records are taken whole by the
 * matching boss kind as soon as the modifier is active. Most checks turn a whole object into text
 * with FieldsText and compare the texts, so a value landing in the wrong field shows up as well.
 * The same technique guards the rule behind all of this: Modify never changes the asset it is
 * given. The last tests go down to single abilities, which refuse records of another kind, and to
 * the water heights of one boss.
 */
#include <functional>
#include <set>
#include <typeinfo>

#include "CombatTestSupport.h"
#include "FieldsText.h"
#include "combat/AIModifyInfo.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/AssetDatabase.h"

namespace combattest {
namespace {

std::shared_ptr<PlayerAIInfoBase> StandardEnemy() {
    return engine::AssetDatabase::Load<PlayerAIInfoBase>("Data/Enemies/StandardEnemy");
}

TEST_F(CombatTest, AModifierCopiesTheEnemyAssetAndAppliesEachActiveOverrideToItsOwnField) {
    auto asset = StandardEnemy();
    // The text of the untouched asset is the reference for the whole test: inactive modifiers must
    // reproduce it, and the asset must still match it at the end.
    const std::string original = FieldsText::Of(*asset);

    // Each override kind alone, active: only its own field of the copy changes, to the record's value.
    struct Case {
        const char* name;
        // Sets one override on an otherwise untouched modifier. Its counterpart below makes the
        // same change directly on a clone.
        std::function<void(AIModifyInfo&)> set;
        std::function<void(PlayerAIInfoBase&)> expectOnAsset;  // the same change made by hand
    };
    const Case cases[] = {
        {"health",
         [](AIModifyInfo& m) {
             // With an empty text, the number counts as it stands: 1234.
             m.health = {"", true, 1234};
         },
         [](auto& a) { a.health = 1234; }},
        {"health as text",
         [](AIModifyInfo& m) {
             // A text wins over the number beside it: "2k" is read as 2000 and the 5 is ignored.
             m.health = {"2k", true, 5};
         },
         [](auto& a) { a.health = 2000; }},
        {"movementSpeed",
         [](AIModifyInfo& m) {
             m.movementSpeed = {true, 55};
         },
         [](auto& a) { a.movementSpeed = 55; }},
        {"bulletSpeedMultiplier",
         [](AIModifyInfo& m) {
             m.bulletSpeedMultiplier = {true, 1.5f};
         },
         [](auto& a) { a.bulletSpeedMultiplier = 1.5f; }},
        {"reloadTimeMultiplier",
         [](AIModifyInfo& m) {
             m.reloadTimeMultiplier = {true, 0.5f};
         },
         [](auto& a) { a.reloadTimeMultiplier = 0.5f; }},
        {"damageMultiplier",
         [](AIModifyInfo& m) {
             m.damageMultiplier = {true, 2.25};
         },
         [](auto& a) { a.damageMultiplier = 2.25; }},
        {"movementReactionTime",
         [](AIModifyInfo& m) {
             m.movementReactionTime = {true, 0.05f};
         },
         [](auto& a) { a.movementReactionTime = 0.05f; }},
        {"movementCooldown",
         [](AIModifyInfo& m) {
             // The asset spells this field movementCoolDown, so the two names differ in one
             // capital letter.
             m.movementCooldown = {true, 0.3f};
         },
         [](auto& a) { a.movementCoolDown = 0.3f; }},
        {"triggerCooldown",
         [](AIModifyInfo& m) {
             m.triggerCooldown = {true, 0.4f};
         },
         [](auto& a) { a.triggerCooldown = 0.4f; }},
        {"shootReactionTime",
         [](AIModifyInfo& m) {
             m.shootReactionTime = {true, 0.9f};
         },
         [](auto& a) { a.shootingReactionTime = 0.9f; }},
        {"accuracy",
         [](AIModifyInfo& m) {
             m.accuracy = {true, 0.95f};
         },
         [](auto& a) { a.accuracy = 0.95f; }},
        {"air accuracy replaced, not multiplied",
         [](AIModifyInfo& m) {
             // Despite the record's name nothing is multiplied: 0.2 becomes the copy's
             // airAccuracy, whatever the asset held.
             m.airAccuaracyMultiplier = {true, 0.2f};
         },
         [](auto& a) { a.airAccuracy = 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new modifier for each case keeps the overrides of earlier cases out of this one.
        AIModifyInfo modifier;
        c.set(modifier);
        // The expected result starts from a clone as well, so the hand-made change never touches
        // the shared asset.
        auto expected = engine::CloneAsset(*asset);
        c.expectOnAsset(*expected);

        modifier.active = true;
        auto copy = modifier.Modify(*asset);
        // Fatal on purpose: if Modify returned the asset itself, comparing it with its own text
        // would prove nothing.
        ASSERT_NE(copy.get(), asset.get());
        // Guards the case itself. If its value happened to equal the asset's, the next check would
        // pass even with an override that did nothing.
        EXPECT_NE(FieldsText::Of(*copy), original);
        EXPECT_EQ(FieldsText::Of(*copy), FieldsText::Of(*expected));
        EXPECT_EQ(copy->defaultWeapon.Get(), asset->defaultWeapon.Get());  // the weapon asset is shared

        // The override is still switched on here; the modifier's own switch alone is enough to
        // stop it.
        modifier.active = false;  // an inactive modifier hands out a plain copy
        EXPECT_EQ(FieldsText::Of(*modifier.Modify(*asset)), original);
    }
    EXPECT_EQ(FieldsText::Of(*asset), original);
}

TEST_F(CombatTest, InactiveOverridesKeepTheAssetsValuesAndTheCatalogueNeverChanges) {
    auto asset = StandardEnemy();
    const std::string original = FieldsText::Of(*asset);
    AIModifyInfo modifier;
    modifier.active = true;
    // The modifier is active but these overrides are not. Their values are extreme, 1 health and a
    // hundredfold damage, so any that slipped through would change the text.
    modifier.health = {"", false, 1};
    modifier.accuracy = {false, 0.0f};
    modifier.damageMultiplier = {false, 100.0};
    EXPECT_EQ(FieldsText::Of(*modifier.Modify(*asset)), original);

    // Many offers tune the same catalogue asset one after the other, and tune their copies further.
    modifier.health = {"", true, 5};
    modifier.accuracy = {true, 0.1f};
    std::shared_ptr<PlayerAIInfoBase> copy = modifier.Modify(*asset);
    for (int i = 0; i < 50; ++i) {
        modifier.health.value = static_cast<uint64_t>(10 + i);
        // Even rounds modify the previous copy and odd rounds the asset, so copies of copies are
        // covered too. The new copy is complete before the assignment releases the old one it was
        // made from. Health runs from 10 to 59, always the modifier's latest value.
        copy = modifier.Modify(i % 2 ? *asset : *copy);
        EXPECT_EQ(copy->health, static_cast<uint64_t>(10 + i));
    }
    EXPECT_EQ(FieldsText::Of(*asset), original);
    // Loading by path once more checks what the catalogue hands out now, and not just the pointer
    // already held.
    EXPECT_EQ(FieldsText::Of(*StandardEnemy()), original);
}

TEST_F(CombatTest, AModifierIsReadFromTheDataOfItsHolder) {
    // Keys carry the same spelling as the fields, odd ones included. Again the text beats the
    // number, so "12k" gives 12000 and not 3, and the inactive damage record leaves the asset's
    // own value in place.
    const nlohmann::json json = {{"active", true},
                                 {"health", {{"bigIntegerString", "12k"}, {"active", true}, {"value", 3}}},
                                 {"airAccuaracyMultiplier", {{"active", true}, {"value", 0.6}}},
                                 {"damageMultiplier", {{"active", false}, {"value", 9}}}};
    AIModifyInfo modifier;
    engine::ReadJsonValue(json, modifier, engine::JsonContext{"offer.json", "enemyModifier"});
    auto asset = StandardEnemy();
    auto copy = modifier.Modify(*asset);
    EXPECT_EQ(copy->health, 12000u);
    EXPECT_FLOAT_EQ(copy->airAccuracy, 0.6f);
    EXPECT_EQ(copy->damageMultiplier, asset->damageMultiplier);
}

// A modifier whose every boss record differs from every catalogue boss's.
AIModifyInfo BossModifier() {
    AIModifyInfo m;
    m.active = true;
    // Fills the values common to all abilities. The cooldown is a parameter because each record
    // gets a different one, which reveals a record that ends up in the wrong ability.
    auto shared = [](BossAbility& a, float cooldown) {
        a.cooldown = cooldown;
        a.uses = 3;
        a.healthPercentageToActivate = 0.25f;
        // Differs on purpose from what the assets hold, so ExpectShared notices if the probability
        // is copied after all.
        a.probability = 0.125f;  // never copied
    };
    // The three psycho_ records belong to the ZevideZerizuviv asset: self gas goes to
    // coverAbility, thrown gas to coverEnemyAbility and damage gas to damageAbility.
    shared(m.psycho_selfGasAbility, 0.5f);
    m.psycho_selfGasAbility.emitTime = 0.5f;
    m.psycho_selfGasAbility.position = {9, 9, 9};  // never copied
    shared(m.psycho_throwGasAbility, 0.75f);
    m.psycho_throwGasAbility.emitTime = 0.75f;
    shared(m.psycho_damageGasAbility, 1.0f);
    m.psycho_damageGasAbility.emitTime = 1.0f;
    m.psycho_damageGasAbility.damagePerSecond = 250.0f;
    // The viradoz_ records are the ones the RatBoss asset takes, although their prefix does not
    // say so.
    shared(m.viradoz_attackLasers, 8.5f);
    m.viradoz_attackLasers.damagePerSecond = 11;
    m.viradoz_attackLasers.health = 12;
    shared(m.viradoz_sepecialAttackLasers, 9.5f);
    m.viradoz_sepecialAttackLasers.damagePerSecond = 13;
    m.viradoz_sepecialAttackLasers.health = 14;
    m.viradoz_sepecialAttackLasers.laserTemplate = "Other Laser";  // never copied
    shared(m.viradoz_defensiveLasers, 10.5f);
    m.viradoz_defensiveLasers.health = 15;
    shared(m.pulse_shield, 1.5f);
    m.pulse_shield.maxActiveTime = 2.5f;
    m.pulse_shield.health = 4321;
    m.pulse_shield.ricochetType = ShieldController::RicochetType::Reflect;  // never copied
    shared(m.pulse_changeWeapons, 2.5f);
    m.pulse_changeWeapons.maxSecondaryWeaponTime = 3.5f;
    m.pulse_changeWeapons.maxSecondaryWeaponShots = 7;
    // The weapon is given by its path, and the path is what the test compares on the copy.
    m.pulse_changeWeapons.secondaryWeapon.path = "Data/Weapons/Rifle";
    shared(m.dracula_turnOffLights, 6.5f);
    m.dracula_turnOffLights.duration = 2.75f;
    shared(m.dracula_teleport, 7.5f);
    m.dracula_teleport.duration = 1.75f;
    m.dracula_teleport.timeBetweenTeleports = 0.2f;
    m.dracula_teleport.ignoreEnemyBullets = true;
    m.dracula_teleport.vfx = "Other Effect";  // never copied
    shared(m.scientist_glueTurret, 3.5f);
    m.scientist_glueTurret.shootAtPlatforms = true;
    m.scientist_glueTurret.bulletSpeed = 9.0f;
    m.scientist_glueTurret.glueTime = 4.0f;
    shared(m.scientist_waterLevel, 4.5f);
    m.scientist_waterLevel.speed = 2.0f;
    m.scientist_waterLevel.maxPlatformWaterLevel = 3;
    m.scientist_waterLevel.damagePerSecond = SerializableBigInteger(mpz_class(999));
    m.scientist_waterLevel.duration = 1.25f;
    shared(m.machinist_speedUpTrain, 5.5f);
    m.machinist_speedUpTrain.duration = 0.75f;
    m.machinist_speedUpTrain.forceAmount = 77.0f;
    m.machinist_speedUpTrain.speedUpTrainAbilityTemplate = "Other Template";  // never copied
    return m;
}

// The shared values of an ability after it took the modifier's record: its own probability stays.
void ExpectShared(const BossAbility& copy, const BossAbility& asset, float cooldown) {
    // Exact comparison of floats is right here, because the values are copied and never
    // calculated.
    EXPECT_EQ(copy.cooldown, cooldown);
    EXPECT_EQ(copy.uses, 3);
    EXPECT_EQ(copy.healthPercentageToActivate, 0.25f);
    EXPECT_EQ(copy.probability, asset.probability);
}

TEST_F(CombatTest, AnActiveModifierTunesTheAbilitiesOfItsBossKindOnly) {
    const AIModifyInfo modifier = BossModifier();
    struct Case {
        const char* asset;
        // Gets the tuned copy together with its asset, so that fields the modifier must leave
        // alone can be compared with the asset's own values.
        std::function<void(const PlayerAIInfoBase& copy, const PlayerAIInfoBase& asset)> expect;
    };
    const Case cases[] = {
        {"ZevideZerizuviv",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             // A cast to a reference throws if the object is of another kind, so a copy cut down
             // to the base class fails here instead of being read wrongly.
             const auto& copy = dynamic_cast<const ZevideZerizuvivInfo&>(c);
             const auto& asset = dynamic_cast<const ZevideZerizuvivInfo&>(a);
             ExpectShared(copy.coverAbility, asset.coverAbility, 0.5f);
             EXPECT_EQ(copy.coverAbility.emitTime, 0.5f);
             // The modifier holds another position, {9, 9, 9}; the gas keeps coming from where the
             // asset puts it.
             EXPECT_EQ(copy.coverAbility.position, asset.coverAbility.position);
             ExpectShared(copy.coverEnemyAbility, asset.coverEnemyAbility, 0.75f);
             EXPECT_EQ(copy.coverEnemyAbility.emitTime, 0.75f);
             ExpectShared(copy.damageAbility, asset.damageAbility, 1.0f);
             EXPECT_EQ(copy.damageAbility.emitTime, 1.0f);
             EXPECT_EQ(copy.damageAbility.damagePerSecond, 250.0f);
             EXPECT_EQ(copy.damageAbility.gas, asset.damageAbility.gas);
         }},
        {"Pulse",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             const auto& copy = dynamic_cast<const PulseAIInfo&>(c);
             const auto& asset = dynamic_cast<const PulseAIInfo&>(a);
             ExpectShared(copy.shieldAbility, asset.shieldAbility, 1.5f);
             EXPECT_EQ(copy.shieldAbility.maxActiveTime, 2.5f);
             EXPECT_EQ(copy.shieldAbility.health, 4321u);
             // The record's ricochet type is not taken over: how the shield deflects stays a
             // property of the boss.
             EXPECT_EQ(copy.shieldAbility.ricochetType, asset.shieldAbility.ricochetType);
             ExpectShared(copy.changeWeaponsAbility, asset.changeWeaponsAbility, 2.5f);
             EXPECT_EQ(copy.changeWeaponsAbility.maxSecondaryWeaponTime, 3.5f);
             EXPECT_EQ(copy.changeWeaponsAbility.maxSecondaryWeaponShots, 7);
             // Unlike the templates and effects of other abilities, the weapon to change to is
             // taken from the record.
             EXPECT_EQ(copy.changeWeaponsAbility.secondaryWeapon.path, "Data/Weapons/Rifle");
         }},
        {"Dracula",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             const auto& copy = dynamic_cast<const DraculaAIInfo&>(c);
             const auto& asset = dynamic_cast<const DraculaAIInfo&>(a);
             ExpectShared(copy.turnOffLightsAbility, asset.turnOffLightsAbility, 6.5f);
             EXPECT_EQ(copy.turnOffLightsAbility.duration, 2.75f);
             ExpectShared(copy.teleportAbility, asset.teleportAbility, 7.5f);
             EXPECT_EQ(copy.teleportAbility.duration, 1.75f);
             EXPECT_EQ(copy.teleportAbility.timeBetweenTeleports, 0.2f);
             EXPECT_TRUE(copy.teleportAbility.ignoreEnemyBullets);
             EXPECT_EQ(copy.teleportAbility.vfx, asset.teleportAbility.vfx);
         }},
        {"RatBoss",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             const auto& copy = dynamic_cast<const RatAIInfo&>(c);
             const auto& asset = dynamic_cast<const RatAIInfo&>(a);
             // Cooldowns 8.5, 9.5 and 10.5 tell the three laser records apart, which otherwise
             // share most of their fields.
             ExpectShared(copy.attackAbility, asset.attackAbility, 8.5f);
             EXPECT_EQ(copy.attackAbility.damagePerSecond, 11u);
             EXPECT_EQ(copy.attackAbility.health, 12u);
             ExpectShared(copy.specialAttackAbility, asset.specialAttackAbility, 9.5f);
             EXPECT_EQ(copy.specialAttackAbility.damagePerSecond, 13u);
             EXPECT_EQ(copy.specialAttackAbility.health, 14u);
             EXPECT_EQ(copy.specialAttackAbility.laserTemplate, asset.specialAttackAbility.laserTemplate);
             ExpectShared(copy.defensiveAbility, asset.defensiveAbility, 10.5f);
             // Only health is checked beyond the shared values, as it is the only further value
             // BossModifier gives this record.
             EXPECT_EQ(copy.defensiveAbility.health, 15u);
         }},
        {"Scientist",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             const auto& copy = dynamic_cast<const ScientistBossInfo&>(c);
             const auto& asset = dynamic_cast<const ScientistBossInfo&>(a);
             ExpectShared(copy.glueTurret, asset.glueTurret, 3.5f);
             EXPECT_TRUE(copy.glueTurret.shootAtPlatforms);
             EXPECT_EQ(copy.glueTurret.bulletSpeed, 9.0f);
             EXPECT_EQ(copy.glueTurret.glueTime, 4.0f);
             ExpectShared(copy.waterLevel, asset.waterLevel, 4.5f);
             EXPECT_EQ(copy.waterLevel.speed, 2.0f);
             EXPECT_EQ(copy.waterLevel.maxPlatformWaterLevel, 3);
             // The damage is a big integer, so it is compared through Amount and not as a plain
             // number.
             EXPECT_EQ(copy.waterLevel.damagePerSecond.Amount(), 999);
             EXPECT_EQ(copy.waterLevel.duration, 1.25f);
         }},
        {"Machinist",
         [](const PlayerAIInfoBase& c, const PlayerAIInfoBase& a) {
             const auto& copy = dynamic_cast<const MachinistBossInfo&>(c);
             const auto& asset = dynamic_cast<const MachinistBossInfo&>(a);
             ExpectShared(copy.speedUpTrainAblity, asset.speedUpTrainAblity, 5.5f);
             EXPECT_EQ(copy.speedUpTrainAblity.duration, 0.75f);
             EXPECT_EQ(copy.speedUpTrainAblity.forceAmount, 77.0f);
             EXPECT_EQ(copy.speedUpTrainAblity.speedUpTrainAbilityTemplate,
                       asset.speedUpTrainAblity.speedUpTrainAbilityTemplate);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        auto asset = engine::AssetDatabase::Load<PlayerAIInfoBase>(std::string("Data/Enemies/") + c.asset);
        const std::string original = FieldsText::Of(*asset);
        // Repeating the call with the same modifier and asset shows that neither is used up or
        // altered by it: each round has to give the same values.
        for (int i = 0; i < 3; ++i) {
            auto copy = modifier.Modify(*asset);
            // typeid on the dereferenced pointers gives the real class of each object, not the
            // base class they are held by.
            EXPECT_EQ(typeid(*copy), typeid(*asset)) << "a copy of the asset's own kind";
            c.expect(*copy, *asset);
        }
        // The shared modifier is const, so the switch is turned off on a copy. All boss records
        // are still filled in, yet none may show.
        AIModifyInfo inactive = modifier;
        inactive.active = false;
        EXPECT_EQ(FieldsText::Of(*inactive.Modify(*asset)), original);
        EXPECT_EQ(FieldsText::Of(*asset), original) << "the catalogue's asset never changes";
    }
    // The boss records reach no other kind: the standard enemy's copy is its asset plus nothing.
    auto standard = StandardEnemy();
    // The modifier is active, but it holds no active general override, so for an enemy without
    // boss abilities the copy equals the asset field for field.
    EXPECT_EQ(FieldsText::Of(*modifier.Modify(*standard)), FieldsText::Of(*standard));
}

// A record of another kind is ignored whole, with a warning: none of its values lands in the ability,
// not even the shared ones.
TEST_F(CombatTest, AnAbilityIgnoresAModifierRecordOfAnotherKind) {
    ScientistBossInfo::GlueTurretAbility glue;
    // Comparing the whole text proves that neither the 99 seconds of cooldown nor the 9 uses got
    // through.
    const std::string before = FieldsText::Of(glue);
    PulseAIInfo::ShieldAbility wrong;
    wrong.cooldown = 99.0f;
    wrong.uses = 9;
    glue.ModifyBossAbility(wrong);
    EXPECT_EQ(FieldsText::Of(glue), before);
    EXPECT_TRUE(Logged("A modifier record of another kind was ignored for a glue turret ability"));

    ScientistBossInfo::WaterLevelAbility water;
    MachinistBossInfo::SpeedUpTrainAbility train;
    PulseAIInfo::ShieldAbility shield;
    ChangeWeaponsTreeAI_Ability weapons;
    // Even a record of the base class is refused. It holds nothing but shared values, which a
    // careless version would copy before checking the kind.
    BossAbility plain;
    plain.cooldown = 42.0f;
    RatAIInfo::AttackLasers attack;
    RatAIInfo::DefensiveLasers defensive;
    TurnOffLightsAbility lights;
    DraculaTeleportAbility teleport;
    ZevideZerizuvivInfo::GasDamageAbility damageGas;
    ZevideZerizuvivInfo::GasAbility coverGas;
    ZevideZerizuvivInfo::GasAbility plainGas;  // a damage gas takes no plain gas's record
    plainGas.cooldown = 42.0f;
    damageGas.ModifyBossAbility(plainGas);
    // A new ability has a cooldown of 10, so seeing 10 instead of 42 means the record was ignored.
    EXPECT_EQ(damageGas.cooldown, 10.0f);
    // Calls go through base pointers, so each ability's own override decides whether it takes the
    // record. All of them are new and must still show the initial 10 afterwards.
    for (BossAbility* ability :
         std::initializer_list<BossAbility*>{&water, &train, &shield, &weapons, &damageGas, &coverGas,
                                             &lights, &teleport, &attack, &defensive}) {
        ability->ModifyBossAbility(plain);
        EXPECT_EQ(ability->cooldown, 10.0f);
    }
    // Its own kind is taken.
    ScientistBossInfo::GlueTurretAbility other;
    other.cooldown = 3.0f;
    other.glueTime = 8.0f;
    // The same ability that refused the shield's record takes this one, so the earlier refusal did
    // not depend on its state.
    glue.ModifyBossAbility(other);
    EXPECT_EQ(glue.cooldown, 3.0f);
    EXPECT_EQ(glue.glueTime, 8.0f);
}

TEST_F(CombatTest, WaterHeightsFollowThePlatformNumbers) {
    using Water = ScientistBossInfo::WaterLevelAbility;
    // Each platform from 1 to 3 adds half a unit, so platform 3 gives 1.5. Numbers outside that
    // range, such as 4 or -1, give 0, as does 0 itself.
    const std::pair<int32_t, float> heights[] = {{0, 0.0f}, {1, 0.5f}, {2, 1.0f},
                                                 {3, 1.5f}, {4, 0.0f}, {-1, 0.0f}};
    for (const auto& [platform, height] : heights)
        EXPECT_EQ(Water::PlatformToWaterLevel(platform), height);
    Water water;
    // With no platform to choose from, the draw returns height 0 instead of failing on an empty
    // range.
    water.maxPlatformWaterLevel = 0;
    EXPECT_EQ(water.GetRandomWaterLevel(), 0.0f);
    water.maxPlatformWaterLevel = 2;
    // WaterLevel uses the highest platform itself, with no draw: 2 gives 1.0.
    EXPECT_EQ(water.WaterLevel(), 1.0f);
    std::set<float> drawn;
    // Draws run from platform 1 to the highest one, so 0 must not turn up here. With two outcomes,
    // 200 draws make missing one of them practically impossible.
    for (int i = 0; i < 200; ++i)
        drawn.insert(water.GetRandomWaterLevel());
    EXPECT_EQ(drawn, (std::set<float>{0.5f, 1.0f}));
    // The draw still includes platform 4, which maps to 0, so that height joins the other three.
    // More draws are made because there are now four outcomes to hit.
    water.maxPlatformWaterLevel = 4;  // a fourth platform has no height
    drawn.clear();
    for (int i = 0; i < 400; ++i)
        drawn.insert(water.GetRandomWaterLevel());
    EXPECT_EQ(drawn, (std::set<float>{0.0f, 0.5f, 1.0f, 1.5f}));
}

}  // namespace
}  // namespace combattest
