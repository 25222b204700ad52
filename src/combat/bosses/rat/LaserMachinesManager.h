#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "combat/bosses/rat/RatAIInfo.h"
#include "platform/core/Ref.h"

class LaserMachine;
class Platform;
class PlayerController;

// The rat boss's laser machines: at most one attack laser per platform of its stack and one defensive
// laser at a time (a place is free again when its machine dies). Held by the brain through a shared
// pointer: machines outlive it and find it gone.
class LaserMachinesManager : public std::enable_shared_from_this<LaserMachinesManager> {
public:
    explicit LaserMachinesManager(PlayerController& me);

    // A new machine at the platform's height, or none when the platform already has one.
    LaserMachine* AddAttackLaser(const Platform* platform, const RatAIInfo::AttackLasers& ability);
    // A machine at every platform without one, bottom first; fills `made` (cleared first).
    void AddSpecialAttackLasers(const RatAIInfo::AttackLasers& ability, std::vector<LaserMachine*>& made);
    // The defensive machine, or none while one exists.
    LaserMachine* AddDefensiveLaser(const RatAIInfo::DefensiveLasers& ability);
    void RemoveAttackLaser(const Platform* platform);
    void RemoveDefensiveLaser() { hasDefensiveLaser = false; }

    engine::Ref<PlayerController> Me;
    std::vector<bool> attackLaserPlatforms;
    bool hasDefensiveLaser = false;
    glm::vec3 defensiveLaserSpawnPosition{-1.08f, -10.2f, 0.0f};
};
