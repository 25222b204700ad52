#include "combat/bosses/rat/LaserMachinesManager.h"

#include "app/Helper.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {
LaserMachine* Make(const engine::Template& templ, const char* name) {
    auto* machine = Utilities::Helper::CreateFromTemplate<LaserMachine>(nullptr, templ, name);
    if (!machine) engine::Log::Error("The laser template '" + templ.Name() + "' has no LaserMachine");
    return machine;
}
}  // namespace

LaserMachinesManager::LaserMachinesManager(PlayerController& me) : Me(&me) {
    attackLaserPlatforms.assign(me.Platforms() ? static_cast<size_t>(me.Platforms()->Count()) : 0u, false);
}

LaserMachine* LaserMachinesManager::AddAttackLaser(const Platform* platform,
                                                   const RatAIInfo::AttackLasers& ability) {
    PlayerController* me = Me.Get();
    const int index = me && me->Platforms() ? me->Platforms()->GetPlatformId(platform) : -1;
    if (index < 0 || static_cast<size_t>(index) >= attackLaserPlatforms.size()) return nullptr;
    if (attackLaserPlatforms[static_cast<size_t>(index)]) return nullptr;
    LaserMachine* machine = Make(ability.laserTemplate, "laser");
    if (!machine) return nullptr;
    attackLaserPlatforms[static_cast<size_t>(index)] = true;
    machine->Owner().SetPosition(platform->Owner().Position() + glm::vec3(0.0f, 2.0f, 0.0f) -
                                 6.0f * me->Owner().Right());
    machine->Init(*me, ability.health, ability.damagePerSecond);
    engine::Ref<Platform> place(const_cast<Platform*>(platform));
    machine->OnDeath.Subscribe([self = weak_from_this(), place] {
        if (auto manager = self.lock()) manager->RemoveAttackLaser(place.Get());
    });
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
    LaserMachine* machine = Make(ability.laserTemplate, "defensive_laser");
    if (!machine) return nullptr;
    hasDefensiveLaser = true;
    machine->Owner().SetPosition(defensiveLaserSpawnPosition);
    machine->InitDefensiveMode(*me, ability.health);
    machine->OnDeath.Subscribe([self = weak_from_this()] {
        if (auto manager = self.lock()) manager->RemoveDefensiveLaser();
    });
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
