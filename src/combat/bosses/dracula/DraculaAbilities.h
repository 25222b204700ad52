#pragma once
#include "app/audio/ClipInfo.h"
#include "app/audio/ClipInfoAsset.h"
#include "combat/bosses/AbilityKind.h"
#include "combat/bosses/BossAbility.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

// The records of Dracula's two abilities (the trees name them as their nested kinds).

// The level's primary lights go out for `duration` seconds.
class TurnOffLightsAbility : public BossAbility {
public:
    float duration = 0.0f;
    Utilities::Audio::ClipInfo sfx;  // when the lights go out

    void ModifyBossAbility(const BossAbility& modifier) override {
        if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "lights-out"))
            duration = same->duration;
    }
    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("sfx", sfx);
        BossAbility::Fields(v);
    }
};

// A run of rapid teleports between the platforms of the boss's own stack.
class DraculaTeleportAbility : public BossAbility {
public:
    engine::AssetRef<Utilities::Audio::ClipInfoAsset> sfx;  // at each arrival
    float duration = 5.0f;                                  // seconds of one run
    float timeBetweenTeleports = 0.5f;                      // pause after each teleport
    bool ignoreEnemyBullets = false;                        // the destination ignores the player's fire
    engine::Template vfx;                                   // the effect where the boss leaves

    void ModifyBossAbility(const BossAbility& modifier) override {
        if (const auto* same = AbilityKind::ModifyShared(*this, modifier, "teleport")) {
            duration = same->duration;
            ignoreEnemyBullets = same->ignoreEnemyBullets;
            timeBetweenTeleports = same->timeBetweenTeleports;
        }
    }
    template <class V>
    void Fields(V& v) {
        v("sfx", sfx);
        v("duration", duration);
        v("timeBetweenTeleports", timeBetweenTeleports);
        v("ignoreEnemyBullets", ignoreEnemyBullets);
        v("vfx", vfx);
        BossAbility::Fields(v);
    }
};
