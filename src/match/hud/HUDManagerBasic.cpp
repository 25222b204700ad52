/*
 * Adds the countdown, the player and enemy bars, the ammunition and a show and hide animation to
 * the base HUD. Setup subscribes to the match manager's events; the elements that need a player
 * wait for OnGameSetup, and the animation follows the fight's start and completion. When a boss
 * manager exists, the enemy bar is set up for each enemy it announces.
 */
#include "match/hud/HUDManagerBasic.h"

#include "combat/PlayerController.h"
#include "match/hud/BulletsIndicatorUI.h"
#include "match/hud/CountdownUI.h"
#include "match/hud/TargetUI.h"
#include "match/managers/GameManagerBase.h"
#include "match/managers/GameManagerBoss.h"
#include "ui/UIAnimator.h"

void HUDManagerBasic::Setup() {
    // The base goes first, so its OnGameSetup listener is added ahead of the one below.
    HUDManager::Setup();
    if (CountdownUI* countdown = m_countdownUI.Get()) countdown->Setup();
    GameManagerBase* manager = Manager();
    if (!manager) return;
    engine::Ref<HUDManagerBasic> self(this);
    manager->OnGameSetup.Subscribe(*this, [self] {
        GameManagerBase* m = self ? Manager() : nullptr;
        PlayerController* player = m ? m->Player.Get() : nullptr;
        if (!player) return;
        if (TargetUI* bar = self->m_playerTarget.Get()) bar->Setup(*player);
        if (BulletsIndicatorUI* ammo = self->m_bulletsUI.Get()) ammo->Setup(player->WeaponPtr());
    });
    manager->OnFightStart.Subscribe(*this, [self] {
        if (self && self->anim) self->anim->Show();
    });
    // The event's flag is ignored: the HUD hides whichever value it carries.
    manager->OnComplete.Subscribe(*this, [self](bool) {
        if (self && self->anim) self->anim->Hide();
    });
    if (GameManagerBoss* boss = GameManagerBoss::Instance()) {
        boss->OnEnemySet.Subscribe(*this, [self](PlayerController& enemy) {
            if (self) self->SetEnemy(enemy);
        });
    }
}

void HUDManagerBasic::SetEnemy(PlayerController& enemy) {
    if (TargetUI* bar = m_enemyTarget.Get()) bar->Setup(enemy);
}
