#pragma once
#include <glm/glm.hpp>

#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/DataAsset.h"

// The enemy's tuning: how fast it decides and moves, how well it aims, and the weapon the match gives
// it. Boss info assets derive from it. The underscored values belong to the older brain.
class PlayerAIInfoBase : public PlayerInfo {
public:
    float error = 0.1f;
    float movementCoolDown = 0.5f;            // minimum seconds between move decisions
    float movementReactionTime = 0.17f;       // seconds between a move decision and the hop
    glm::vec2 boredomTimeRange{2.0f, 10.0f};  // idle seconds before a move, drawn in (min, max)
    float triggerCooldown = 0.125f;           // minimum seconds between pulls of a non-automatic trigger
    float shootingReactionTime = 0.17f;
    float accuracy = 0.75f;        // 0..1, standing
    float airAccuracy = 0.5f;      // 0..1, in the air
    float shootFailOffset = 2.5f;  // world units of the largest aim error
    engine::AssetRef<WeaponInfoBase> defaultWeapon;
    float _agility = 0.5f;
    float _baseWaitTime = 2.0f;
    float _waitTimeError = 0.1f;
    float _reactionTime = 0.2f;
    float _confidence = 0.5f;
    float _airConfidenceMultiplier = 0.5f;
    float _accuracy = 0.5f;
    float _triggerTime = 0.2f;
    float _shootAutoMinTime = 1.0f;
    float _shootReactionTime = 0.1f;  // seconds between samples of the opponent's position

    template <class V>
    void Fields(V& v) {
        v("error", error);
        v("movementCoolDown", movementCoolDown);
        v("movementReactionTime", movementReactionTime);
        v("boredomTimeRange", boredomTimeRange);
        v("triggerCooldown", triggerCooldown);
        v("shootingReactionTime", shootingReactionTime);
        v("accuracy", accuracy);
        v("airAccuracy", airAccuracy);
        v("shootFailOffset", shootFailOffset);
        v("defaultWeapon", defaultWeapon);
        v("_agility", _agility);
        v("_baseWaitTime", _baseWaitTime);
        v("_waitTimeError", _waitTimeError);
        v("_reactionTime", _reactionTime);
        v("_confidence", _confidence);
        v("_airConfidenceMultiplier", _airConfidenceMultiplier);
        v("_accuracy", _accuracy);
        v("_triggerTime", _triggerTime);
        v("_shootAutoMinTime", _shootAutoMinTime);
        v("_shootReactionTime", _shootReactionTime);
        PlayerInfo::Fields(v);
    }
};
