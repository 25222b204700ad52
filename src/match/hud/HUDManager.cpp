/*
 * Connects the HUD to the match's player. Setup has to run before the manager raises OnGameSetup,
 * because the player is looked up only then and handed to the hit overlay and the reload
 * indicator. From the weapon's shot event each bullet gets a hit listener, which passes the damage
 * and contact point on to PointsMngrUI.
 */
#include "match/hud/HUDManager.h"

#include "app/SingleInstance.h"
#include "combat/PlayerController.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/feedback/PointsMngrUI.h"
#include "match/hud/HitOverlay.h"
#include "match/hud/ReloadingIndicator.h"
#include "match/managers/GameManagerBase.h"

void HUDManager::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

GameManagerBase* HUDManager::Manager() {
    return GameManagerBase::InstanceBase();
}

void HUDManager::Setup() {
    GameManagerBase* manager = Manager();
    if (!manager) return;
    engine::Ref<HUDManager> self(this);
    manager->OnGameSetup.Subscribe(*this, [self] {
        if (self) self->SubscribePlayerToPoints();
    });
}

void HUDManager::SubscribePlayerToPoints() {
    GameManagerBase* manager = Manager();
    PlayerController* player = manager ? manager->Player.Get() : nullptr;
    if (!player) return;
    if (HitOverlay* overlay = playerHitOverlay.Get()) overlay->Setup(*player);
    if (ReloadingIndicator* ring = reloadIndicator.Get()) ring->Setup(*player);
    WeaponBase* weapon = player->Weapon();
    // The overlay and the ring are bound by now, so a player without a weapon lacks only the
    // damage numbers.
    if (!weapon) return;
    // One damage number per hit of each bullet; a bullet drops its listeners when it goes back to its pool.
    weapon->OnBulletShotMoreInfo.Subscribe(*this, [](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        // Captures nothing and looks the points manager up at each hit, so a bullet still in
        // flight does not rely on this component being alive.
        bullet.OnHitTarget.Subscribe([](Target&, const BulletHitInfo& hit) {
            PointsMngrUI* points = PointsMngrUI::Instance();
            if (!points) return;
            const float damage = static_cast<float>(hit.damageDone);
            if (hit.isHeadshot) {
                points->Headshot(hit.contactPoint, damage);
            } else {
                points->Default(hit.contactPoint, damage);
            }
        });
    });
}
