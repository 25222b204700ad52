/*
 * Clones an enemy info asset and, when the modifier is active, rewrites the clone in two stages.
 * First each general override is given the clone's current number and returns the one to store.
 * Then the clone's run-time class selects at most one boss branch, whose ability records rewrite
 * the matching abilities. The asset passed in is const and serves only as the source.
 */
#include "combat/AIModifyInfo.h"

#include "combat/ai/PlayerAIInfoBase.h"
#include "platform/core/AssetDatabase.h"

std::shared_ptr<PlayerAIInfoBase> AIModifyInfo::Modify(const PlayerAIInfoBase& asset) const {
    std::shared_ptr<PlayerAIInfoBase> copy = engine::CloneAsset(asset);
    // The clone is made before this test, so the caller gets a separate object even when no
    // override applies.
    if (!active) return copy;
    PlayerAIInfoBase& c = *copy;
    c.health = health.GetValue(c.health);
    c.movementSpeed = movementSpeed.GetValue(c.movementSpeed);
    c.bulletSpeedMultiplier = bulletSpeedMultiplier.GetValue(c.bulletSpeedMultiplier);
    c.reloadTimeMultiplier = reloadTimeMultiplier.GetValue(c.reloadTimeMultiplier);
    c.damageMultiplier = damageMultiplier.GetValue(c.damageMultiplier);
    c.movementReactionTime = movementReactionTime.GetValue(c.movementReactionTime);
    c.movementCoolDown = movementCooldown.GetValue(c.movementCoolDown);
    c.triggerCooldown = triggerCooldown.GetValue(c.triggerCooldown);
    c.shootingReactionTime = shootReactionTime.GetValue(c.shootingReactionTime);
    c.accuracy = accuracy.GetValue(c.accuracy);
    c.airAccuracy = airAccuaracyMultiplier.GetValue(c.airAccuracy);
    // The casts test the clone's real class, so they depend on CloneAsset keeping the asset's own
    // kind. An enemy of none of these classes keeps just the general overrides.
    if (auto* gas = dynamic_cast<ZevideZerizuvivInfo*>(copy.get())) {
        gas->coverAbility.ModifyBossAbility(psycho_selfGasAbility);
        // The names differ between the two sides: coverAbility takes the self gas record, and
        // coverEnemyAbility takes the throw gas record.
        gas->damageAbility.ModifyBossAbility(psycho_damageGasAbility);
        gas->coverEnemyAbility.ModifyBossAbility(psycho_throwGasAbility);
    } else if (auto* rat = dynamic_cast<RatAIInfo*>(copy.get())) {
        rat->attackAbility.ModifyBossAbility(viradoz_attackLasers);
        rat->specialAttackAbility.ModifyBossAbility(viradoz_sepecialAttackLasers);
        rat->defensiveAbility.ModifyBossAbility(viradoz_defensiveLasers);
    } else if (auto* pulse = dynamic_cast<PulseAIInfo*>(copy.get())) {
        pulse->shieldAbility.ModifyBossAbility(pulse_shield);
        pulse->changeWeaponsAbility.ModifyBossAbility(pulse_changeWeapons);
    } else if (auto* dracula = dynamic_cast<DraculaAIInfo*>(copy.get())) {
        dracula->turnOffLightsAbility.ModifyBossAbility(dracula_turnOffLights);
        dracula->teleportAbility.ModifyBossAbility(dracula_teleport);
    } else if (auto* scientist = dynamic_cast<ScientistBossInfo*>(copy.get())) {
        scientist->glueTurret.ModifyBossAbility(scientist_glueTurret);
        scientist->waterLevel.ModifyBossAbility(scientist_waterLevel);
    } else if (auto* machinist = dynamic_cast<MachinistBossInfo*>(copy.get())) {
        machinist->speedUpTrainAblity.ModifyBossAbility(machinist_speedUpTrain);
    }
    return copy;
}
