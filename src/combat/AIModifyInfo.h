#pragma once
#include <memory>

#include "combat/OverrideValues.h"
#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"

class PlayerAIInfoBase;

// The enemy tuning modifier that a bounty offer or a survival level holds: Modify hands out a tuned fresh
// copy of an enemy's info asset for each generated enemy, so the catalogue's asset is never changed.
class AIModifyInfo {
public:
    using Rate = OverrideValue<float>;
    using RateBool = OverrideValue<bool>;
    using RateDouble = OverrideValue<double>;
    using RateString = OverrideValue<std::string>;
    using RateLong = OverrideLong;

    bool active = false;
    RateLong health;
    Rate movementReactionTime;
    Rate movementCooldown;
    Rate triggerCooldown;
    Rate shootReactionTime;
    Rate accuracy;
    Rate airAccuaracyMultiplier;  // replaces the air accuracy, it does not multiply it
    Rate bulletSpeedMultiplier;
    Rate reloadTimeMultiplier;
    RateDouble damageMultiplier;
    Rate movementSpeed;
    // Boss ability records, each applied to an asset of its boss's kind only (they have no active flag
    // of their own: an active modifier replaces the matching abilities' values).
    ZevideZerizuvivInfo::GasAbility psycho_selfGasAbility;
    ZevideZerizuvivInfo::GasAbility psycho_throwGasAbility;
    ZevideZerizuvivInfo::GasDamageAbility psycho_damageGasAbility;
    RatAIInfo::AttackLasers viradoz_attackLasers;
    RatAIInfo::AttackLasers viradoz_sepecialAttackLasers;
    RatAIInfo::DefensiveLasers viradoz_defensiveLasers;
    PulseAIInfo::ShieldAbility pulse_shield;
    ChangeWeaponsTreeAI_Ability pulse_changeWeapons;
    TurnOffLightsAbility dracula_turnOffLights;
    DraculaTeleportAbility dracula_teleport;
    ScientistBossInfo::GlueTurretAbility scientist_glueTurret;
    ScientistBossInfo::WaterLevelAbility scientist_waterLevel;
    MachinistBossInfo::SpeedUpTrainAbility machinist_speedUpTrain;

    // A copy of the asset, of its own kind (its ability records copied too), with the active overrides
    // applied and, for a boss, its kind's ability records; a plain copy when the modifier is not active.
    std::shared_ptr<PlayerAIInfoBase> Modify(const PlayerAIInfoBase& asset) const;

    template <class V>
    void Fields(V& v) {
        v("active", active);
        v("health", health);
        v("movementReactionTime", movementReactionTime);
        v("movementCooldown", movementCooldown);
        v("triggerCooldown", triggerCooldown);
        v("shootReactionTime", shootReactionTime);
        v("accuracy", accuracy);
        v("airAccuaracyMultiplier", airAccuaracyMultiplier);
        v("bulletSpeedMultiplier", bulletSpeedMultiplier);
        v("reloadTimeMultiplier", reloadTimeMultiplier);
        v("damageMultiplier", damageMultiplier);
        v("movementSpeed", movementSpeed);
        v("psycho_selfGasAbility", psycho_selfGasAbility);
        v("psycho_throwGasAbility", psycho_throwGasAbility);
        v("psycho_damageGasAbility", psycho_damageGasAbility);
        v("viradoz_attackLasers", viradoz_attackLasers);
        v("viradoz_sepecialAttackLasers", viradoz_sepecialAttackLasers);
        v("viradoz_defensiveLasers", viradoz_defensiveLasers);
        v("pulse_shield", pulse_shield);
        v("pulse_changeWeapons", pulse_changeWeapons);
        v("dracula_turnOffLights", dracula_turnOffLights);
        v("dracula_teleport", dracula_teleport);
        v("scientist_glueTurret", scientist_glueTurret);
        v("scientist_waterLevel", scientist_waterLevel);
        v("machinist_speedUpTrain", machinist_speedUpTrain);
    }
};
