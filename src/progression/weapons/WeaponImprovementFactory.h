#pragma once
#include <cstdint>
#include <memory>

#include "progression/weapons/WeaponImprovementBase.h"

// Makes the improvement objects of a weapon level from its editor entries.
class WeaponImprovementFactory {
public:
    enum class ImprovementType : int32_t {
        Reload_Time = 0,
        Fire_Rate = 1,
        Damage = 2,
        Bullet_Speed = 3,
        Spread = 4,
        Capacity = 5,
        Pellets_Count = 6
    };
    struct ImprovementInfo {
        float value = 0.0f;
        ImprovementType type = ImprovementType::Damage;
        template <class V>
        void Fields(V& v) {
            v("value", value);
            v("type", type);
        }
    };
    // An unknown type gives a damage improvement of 0, which changes nothing.
    static std::unique_ptr<WeaponImprovementBase> GetImprovement(const ImprovementInfo& info);
};
