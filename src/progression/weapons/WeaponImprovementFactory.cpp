/*
 * Picks the improvement class for an entry's type and stores the entry's value in it unchanged;
 * the class itself decides whether that is a fraction or a count.
 */
#include "progression/weapons/WeaponImprovementFactory.h"

#include "progression/weapons/WeaponImprovements.h"

namespace {
template <class T>
std::unique_ptr<WeaponImprovementBase> Make(float value) {
    auto improvement = std::make_unique<T>();
    improvement->m_value = value;
    return improvement;
}
}  // namespace

// ImprovementInfo here is the factory's nested struct, not the type of the same name that
// ImprovementText returns.
std::unique_ptr<WeaponImprovementBase> WeaponImprovementFactory::GetImprovement(const ImprovementInfo& info) {
    switch (info.type) {
        case ImprovementType::Reload_Time:
            return Make<WeaponImproveReloadTime>(info.value);
        case ImprovementType::Fire_Rate:
            return Make<WeaponImproveFireRate>(info.value);
        case ImprovementType::Damage:
            return Make<WeaponImproveDamage>(info.value);
        case ImprovementType::Bullet_Speed:
            return Make<WeaponImproveBulletSpeed>(info.value);
        case ImprovementType::Spread:
            return Make<WeaponImproveSpread>(info.value);
        case ImprovementType::Capacity:
            return Make<WeaponImproveCapacity>(info.value);
        case ImprovementType::Pellets_Count:
            return Make<WeaponImprovePellets>(info.value);
    }
    // The enum can hold a number that has no case above, such as 7 from bad data, and then control
    // gets here. So does a new type until it is given its own case.
    return Make<WeaponImproveDamage>(0.0f);
}
