/*
 * Turns input into on-screen markers and the player's match events into haptic pulses. The input
 * listeners are added at creation and taken off by hand in OnRemoved. The player's listeners wait
 * for OnGameSetup, because the manager's Player is filled in during the setup.
 */
#include "match/feedback/FeedbackManager.h"

#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/input/GameInputManager.h"
#include "combat/weapons/WeaponBase.h"
#include "match/feedback/FeedbackUIPool.h"
#include "match/managers/GameManagerBase.h"
#include "platform/services/Haptics.h"

using engine::Haptics;

void FeedbackManager::OnCreated() {
    ListenToInput();
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    // Without a match manager the markers still work, as the input is already connected; only the
    // pulses are missing.
    if (!manager) return;
    engine::Ref<FeedbackManager> self(this);
    manager->OnGameSetup.Subscribe(*this, [self] {
        if (self) self->HookPlayer();
    });
}

void FeedbackManager::ListenToInput() {
    GameInputManager* input = GameInputManager::Instance();
    // Remembering the input manager makes a repeated call do nothing, so no marker is subscribed
    // twice.
    if (!input || input_.Get() == input) return;
    input_ = input;
    engine::Ref<FeedbackManager> self(this);
    // Builds one listener per pool from a pointer to member. The pool is looked up at each event,
    // so one assigned after the subscription is used too.
    auto marker = [self](engine::Ref<FeedbackUIPool> FeedbackManager::*pool) {
        return [self, pool](glm::vec2 screen, float) {
            if (!self) return;
            if (FeedbackUIPool* p = (self.Get()->*pool).Get()) p->Show(screen);
        };
    };
    // These subscriptions are made without an owner, so their handles are kept for OnRemoved.
    onUp_ = input->OnUp.Subscribe(marker(&FeedbackManager::up));
    onDown_ = input->OnDown.Subscribe(marker(&FeedbackManager::down));
    onShoot_ = input->OnShoot.Subscribe(marker(&FeedbackManager::shoot));
}

void FeedbackManager::OnRemoved() {
    // The handles belong to this input manager; if it is already gone, there is nothing to take
    // off.
    if (GameInputManager* input = input_.Get()) {
        input->OnUp.Unsubscribe(onUp_);
        input->OnDown.Unsubscribe(onDown_);
        input->OnShoot.Unsubscribe(onShoot_);
    }
}

void FeedbackManager::HookPlayer() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    PlayerController* player = manager ? manager->Player.Get() : nullptr;
    if (!player) return;
    player->OnUp.Subscribe(*this, [] { Haptics::Selection(); });
    player->OnDown.Subscribe(*this, [] { Haptics::Selection(); });
    if (auto* revivable = dynamic_cast<PlayerControllerWithRevive*>(player)) {
        // The prompt brings the failure pulse; the death that may follow it brings none.
        revivable->OnReviveOffered.Subscribe(*this, [] { Haptics::Failure(); });
    } else {
        player->OnDeath.Subscribe(*this, [] { Haptics::Failure(); });
    }
    manager->OnComplete.Subscribe(*this, [](bool win) {
        // A defeat gives no pulse here, because the player's death or the revive offer has its
        // own.
        if (win) Haptics::Success();
    });
    // The weapon is read once, at setup, so shots from a weapon given to the player later bring no
    // pulse.
    if (WeaponBase* weapon = player->Weapon())
        weapon->OnShoot.Subscribe(*this, [](int32_t, int32_t) { Haptics::LightImpact(); });
}
