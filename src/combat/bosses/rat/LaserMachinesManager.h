#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "combat/bosses/rat/RatAIInfo.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

class LaserMachine;
class Platform;
class PlayerController;
template <class T>
class TemplatePool;

// The rat boss's laser machines: at most one attack laser per platform of its stack and one defensive
// laser at a time (a place is free again when its machine dies). Machines come from a pool per laser
// template, made before the fight and kept for the match: they go with the manager. Held by the
// brain through a shared pointer, so a machine's death finds a manager that is gone.
class LaserMachinesManager : public std::enable_shared_from_this<LaserMachinesManager> {
public:
    explicit LaserMachinesManager(PlayerController& me);
    ~LaserMachinesManager();

    // Makes `count` machines of the template ready (more are made as they are needed).
    void Prepare(const engine::Template& laserTemplate, int count);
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

private:
    struct MachinePool {
        engine::Template laserTemplate;
        std::unique_ptr<TemplatePool<LaserMachine>> pool;
        std::vector<engine::Ref<LaserMachine>> wired;  // machines whose death this manager hears
    };
    MachinePool* PoolFor(const engine::Template& laserTemplate);
    // A machine from the template's pool, its death wired to this manager once.
    LaserMachine* Take(const engine::Template& laserTemplate);
    // What a machine's death frees: its platform's place or the defensive place.
    void Free(const LaserMachine& machine);

    std::vector<MachinePool> pools_;
};
