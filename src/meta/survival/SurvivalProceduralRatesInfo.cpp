/*
 * Makes an enemy for a level by cloning a template and overwriting its tuning with rates read off
 * curves; fields not set here keep the template's values.
 */
#include "meta/survival/SurvivalProceduralRatesInfo.h"

#include <algorithm>
#include <cmath>

#include "combat/ai/PlayerAIInfoBase.h"
#include "platform/core/AssetDatabase.h"

float SurvivalProceduralRatesInfo::Rate::Get(int32_t level, int32_t maxLevel) const {
    // A maximum of 0 counts as the curve's end and avoids dividing by zero. Level 150 of 600 is
    // place 0.25; with base 100, multiplier 400 and a curve value of 0.5 there, the result is 300.
    const float place = maxLevel == 0 ? 1.0f : static_cast<float>(level) / static_cast<float>(maxLevel);
    return baseValue + curveMultiplier * curve.Evaluate(std::clamp(place, 0.0f, 1.0f));
}

std::shared_ptr<PlayerAIInfoBase> SurvivalProceduralRatesInfo::GeneratePlayerInfo(
    const PlayerAIInfoBase& enemy, int32_t level, int32_t levelCount) const {
    std::shared_ptr<PlayerAIInfoBase> info = engine::CloneAsset(enemy);
    auto at = [&](const Rate& rate) { return rate.Get(level, levelCount); };
    // Negative values are cut to 0 before the cast, because converting them to an unsigned type is
    // undefined.
    info->health = static_cast<uint64_t>(std::max(0.0f, std::round(at(health))));
    info->movementReactionTime = at(moveReactionTime);
    info->movementCoolDown = at(movementCooldown);
    info->triggerCooldown = at(triggerCooldown);
    info->accuracy = at(accuracy);
    // The air rate scales the ground accuracy: 0.8 and 0.5 give 0.4.
    info->airAccuracy = at(accuracy) * at(airAccuaracyMultiplier);
    info->shootingReactionTime = at(shootReactionTime);
    info->bulletSpeedMultiplier = at(bulletSpeedMultiplier);
    info->reloadTimeMultiplier = at(reloadTimeMultiplier);
    info->damageMultiplier = static_cast<double>(at(damageMultiplier));
    return info;
}
