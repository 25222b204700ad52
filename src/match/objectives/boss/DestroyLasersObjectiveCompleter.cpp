/*
 * Makes the lasers objective's completer and counts the player's bullets that bring down laser
 * machines.
 */
#include "match/objectives/boss/DestroyLasersObjectiveCompleter.h"

#include "combat/bosses/rat/LaserMachine.h"
#include "combat/bullets/BulletSuperBase.h"

ObjectiveCompleter& DestroyLasersObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<DestroyLasersObjectiveCompleter>(parent);
}

void DestroyLasersObjectiveCompleter::OnBulletFired(BulletSuperBase& bullet) {
    bullet.OnHitTarget.Subscribe(*this, [this](Target& target, const BulletHitInfo&) {
        auto* machine = dynamic_cast<LaserMachine*>(&target);
        // Other targets cast to null. A hit leaving 10 health adds nothing; one leaving 0 adds
        // one.
        if (machine && machine->Health() == 0) ++count;
    });
}
