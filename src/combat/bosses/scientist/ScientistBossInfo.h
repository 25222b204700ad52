#pragma once
#include <cstdint>

#include "combat/bosses/BossAIInfoBase.h"
#include "combat/bosses/BossAbility.h"
#include "persistence/SerializableBigInteger.h"

// The Scientist's tuning: the standard enemy's plus its glue turret and toxic water abilities.
class ScientistBossInfo : public BossAIInfoBase {
public:
    class GlueTurretAbility : public BossAbility {
    public:
        bool shootAtPlatforms = false;  // carried with the data; the turret always aims at the opponent
        float bulletSpeed = 30.0f;      // impulse of a glue ball
        float glueTime = 1.0f;          // seconds a hit glues the opponent

        void ModifyBossAbility(const BossAbility& modifier) override;
        template <class V>
        void Fields(V& v) {
            v("shootAtPlatforms", shootAtPlatforms);
            v("bulletSpeed", bulletSpeed);
            v("glueTime", glueTime);
            BossAbility::Fields(v);
        }
    };

    class WaterLevelAbility : public BossAbility {
    public:
        float speed = 0.5f;                 // water height per second while rising
        int32_t maxPlatformWaterLevel = 1;  // the highest platform the water may reach, 1 to 3
        SerializableBigInteger damagePerSecond;
        float duration = 5.0f;  // seconds the water stays up

        // The water's height for a platform number: 1, 2 and 3 give 0.5, 1 and 1.5, any other 0.
        static float PlatformToWaterLevel(int32_t platform);
        float WaterLevel() const { return PlatformToWaterLevel(maxPlatformWaterLevel); }
        // The height of a platform drawn uniformly from 1 to the highest (0 when the highest is 0).
        float GetRandomWaterLevel() const;

        void ModifyBossAbility(const BossAbility& modifier) override;
        template <class V>
        void Fields(V& v) {
            v("speed", speed);
            v("maxPlatformWaterLevel", maxPlatformWaterLevel);
            v("damagePerSecond", damagePerSecond);
            v("duration", duration);
            BossAbility::Fields(v);
        }
    };

    GlueTurretAbility glueTurret;
    WaterLevelAbility waterLevel;

    template <class V>
    void Fields(V& v) {
        v("glueTurret", glueTurret);
        v("waterLevel", waterLevel);
        BossAIInfoBase::Fields(v);
    }
};
