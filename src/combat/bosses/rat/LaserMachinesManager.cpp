/*
 * Hands out pooled laser machines to the rat boss and records which places are taken.
 * AddAttackLaser and AddDefensiveLaser check their place first, get a machine from Take, mark the
 * place and then set the machine up. Take also subscribes to the machine's death, which runs Free
 * and unmarks the place so it can be filled again. Platform marks are indexed by platform id.
 */
#include "combat/bosses/rat/LaserMachinesManager.h"

#include <algorithm>

#include "app/TemplatePool.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

LaserMachinesManager::LaserMachinesManager(PlayerController& me) : Me(&me) {
    // Sized once, from the stack as it is now: a boss without a stack gets an empty list, and
    // AddAttackLaser refuses an id past its end.
    attackLaserPlatforms.assign(me.Platforms() ? static_cast<size_t>(me.Platforms()->Count()) : 0u, false);
}

LaserMachinesManager::~LaserMachinesManager() {
    for (MachinePool& p : pools_)
        p.pool->Clear();
}

LaserMachinesManager::MachinePool* LaserMachinesManager::PoolFor(const engine::Template& laserTemplate) {
    if (!laserTemplate) return nullptr;
    for (MachinePool& p : pools_) {
        if (p.laserTemplate == laserTemplate) return &p;
    }
    // The returned pointer leads into the vector, so use it before another template is added:
    // growth can move the entries.
    pools_.push_back({laserTemplate, std::make_unique<TemplatePool<LaserMachine>>(laserTemplate), {}});
    return &pools_.back();
}

void LaserMachinesManager::Prepare(const engine::Template& laserTemplate, int count) {
    MachinePool* p = PoolFor(laserTemplate);
    if (!p || !p->pool->Pool()) return;
    // The larger request wins and requests don't add up: from 0, callers asking for 4 and then 6
    // machines of one template leave 6, not 10.
    p->pool->Pool()->preloadAmount = std::max(p->pool->Pool()->preloadAmount, count);
    p->pool->Pool()->PreloadAll();
    p->wired.reserve(static_cast<size_t>(count));
}

LaserMachine* LaserMachinesManager::Take(const engine::Template& laserTemplate) {
    MachinePool* p = PoolFor(laserTemplate);
    LaserMachine* machine = p ? p->pool->Spawn(nullptr) : nullptr;
    if (!machine) {
        engine::Log::Error("The laser template '" + laserTemplate.Name() + "' has no LaserMachine");
        return nullptr;
    }
    // The pool can hand out a machine that is already wired. Subscribing again would add one more
    // Free call to each of its deaths.
    const bool wired =
        std::any_of(p->wired.begin(), p->wired.end(),
                    [machine](const engine::Ref<LaserMachine>& m) { return m.Get() == machine; });
    if (!wired) {
        p->wired.emplace_back(machine);
        // Needs a shared pointer to own this manager: otherwise the weak pointer is empty and a
        // death frees no place. Holding it weakly keeps the machine's listener from prolonging the
        // manager's life.
        machine->OnDeath.Subscribe([self = weak_from_this(), held = engine::Ref<LaserMachine>(machine)] {
            if (auto manager = self.lock(); manager && held) manager->Free(*held);
        });
    }
    return machine;
}

void LaserMachinesManager::Free(const LaserMachine& machine) {
    if (machine.defensiveMode) {
        RemoveDefensiveLaser();
    } else {
        RemoveAttackLaser(machine.place.Get());
    }
}

LaserMachine* LaserMachinesManager::AddAttackLaser(const Platform* platform,
                                                   const RatAIInfo::AttackLasers& ability) {
    PlayerController* me = Me.Get();
    const int index = me && me->Platforms() ? me->Platforms()->GetPlatformId(platform) : -1;
    // An unknown platform gives a negative index. This and the next check come before Take, so a
    // refused request takes no machine from the pool.
    if (index < 0 || static_cast<size_t>(index) >= attackLaserPlatforms.size()) return nullptr;
    if (attackLaserPlatforms[static_cast<size_t>(index)]) return nullptr;
    LaserMachine* machine = Take(ability.laserTemplate);
    if (!machine) return nullptr;
    // Marked after Take has succeeded, so a failed spawn leaves the platform free for a later try.
    attackLaserPlatforms[static_cast<size_t>(index)] = true;
    // Two units above the platform and six against the boss's right: a platform at (0, 4, 0) with
    // right (1, 0, 0) puts the machine at (-6, 6, 0).
    machine->Owner().SetPosition(platform->Owner().Position() + glm::vec3(0.0f, 2.0f, 0.0f) -
                                 6.0f * me->Owner().Right());
    machine->Init(*me, ability.health, ability.damagePerSecond);
    // Free reads this back at the machine's death to find which platform to unmark.
    machine->place = const_cast<Platform*>(platform);
    machine->shooting = true;
    return machine;
}

void LaserMachinesManager::AddSpecialAttackLasers(const RatAIInfo::AttackLasers& ability,
                                                  std::vector<LaserMachine*>& made) {
    made.clear();
    PlayerController* me = Me.Get();
    PlatformManager* stack = me ? me->Platforms() : nullptr;
    if (!stack) return;
    for (int i = 0; i < stack->Count(); ++i) {
        if (LaserMachine* machine = AddAttackLaser(stack->GetPlatform(i), ability)) made.push_back(machine);
    }
}

LaserMachine* LaserMachinesManager::AddDefensiveLaser(const RatAIInfo::DefensiveLasers& ability) {
    PlayerController* me = Me.Get();
    if (hasDefensiveLaser || !me) return nullptr;
    LaserMachine* machine = Take(ability.laserTemplate);
    if (!machine) return nullptr;
    hasDefensiveLaser = true;
    machine->Owner().SetPosition(defensiveLaserSpawnPosition);
    machine->InitDefensiveMode(*me, ability.health);
    machine->Owner().SetRotation(-90.0f);
    machine->shooting = true;
    return machine;
}

void LaserMachinesManager::RemoveAttackLaser(const Platform* platform) {
    PlayerController* me = Me.Get();
    const int index = me && me->Platforms() ? me->Platforms()->GetPlatformId(platform) : -1;
    if (index >= 0 && static_cast<size_t>(index) < attackLaserPlatforms.size())
        attackLaserPlatforms[static_cast<size_t>(index)] = false;
}
