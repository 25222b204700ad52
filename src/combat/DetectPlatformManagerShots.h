#pragma once
#include <vector>

#include "combat/DetectPlatformShots.h"
#include "combat/PlatformManagerModuleBase.h"

// The stack's module that knows which of its platforms the opponent is shooting at (read by the enemy
// brain to get out of the line of fire).
class DetectPlatformManagerShots : public PlatformManagerModuleBase {
public:
    std::vector<engine::Ref<DetectPlatformShots>> platformDetectors;
    float beingShotThreshold = 0.5f;
    engine::Ref<Platform> lastShotPlatform;

    std::string Id() const override { return PlatformManagerModulesId::DetectShots; }
    void Setup(PlatformManager& manager) override;
    void AddWeapon(WeaponBase& weapon);
    void RemoveWeapon(WeaponBase& weapon);
    bool IsBeingShot(const Platform* platform) const;
    Platform* CurrentShotPlatform() const;
    bool IsCurrentShotPlatform(const Platform* platform) const;
};
