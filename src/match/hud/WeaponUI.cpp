/*
 * Adds up frame time while a flag is set and draws the sum against the weapon's matching duration.
 * The sums are not reset here, so whoever sets a flag has to zero its timer. With both flags set,
 * the draw time is written last.
 */
#include "match/hud/WeaponUI.h"

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/Time.h"
#include "ui/bars/BarUI.h"

void WeaponUI::Tick() {
    PlayerController* owner = player.Get();
    const WeaponBase* weapon = owner ? owner->Weapon() : nullptr;
    const WeaponInfoBase* info = weapon ? weapon->InfoBase.get() : nullptr;
    if (!info || !timeBar) return;
    if (reloading) {
        reloadTime += engine::Time::DeltaTime();
        timeBar->SetValue(reloadTime, info->reloadTime);
    }
    if (drawing) {
        drawTime += engine::Time::DeltaTime();
        timeBar->SetValue(drawTime, info->drawTime);
    }
}
