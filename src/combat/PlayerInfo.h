#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DataAsset.h"

// A character's base values (the enemy's tuning asset derives from it; the player's copy is built from
// the stored stats and skills).
class PlayerInfo : public engine::DataAsset {
public:
    std::string id;
    float movementSpeed = 40.0f;  // hop speed, world units per second
    float jumpForce = 1.0f;
    float gravityScale = 1.0f;
    uint64_t health = 800;  // starting and full health
    float bulletSpeedMultiplier = 1.0f;
    float reloadTimeMultiplier = 1.0f;
    double damageMultiplier = 1.0;
    float reloadTimePercentageDecreaser = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("movementSpeed", movementSpeed);
        v("jumpForce", jumpForce);
        v("gravityScale", gravityScale);
        v("health", health);
        v("bulletSpeedMultiplier", bulletSpeedMultiplier);
        v("reloadTimeMultiplier", reloadTimeMultiplier);
        v("damageMultiplier", damageMultiplier);
        v("reloadTimePercentageDecreaser", reloadTimePercentageDecreaser);
        DataAsset::Fields(v);
    }
};
