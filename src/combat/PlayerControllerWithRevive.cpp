/*
 * Holds back a lethal hit while a revive is on offer, then either restores full health or deals
 * the held damage.
 */
#include "combat/PlayerControllerWithRevive.h"

#include "match/managers/GameManagerBase.h"

void PlayerControllerWithRevive::TakeDamage(uint64_t damage) {
    if (Invincible || waitingForRevive) return;
    if (GameManagerBase* match = GameManagerBase::InstanceBase(); match && !match->IsPlaying) return;
    // At health 30 a hit of 29 passes straight through and one of 30 is held, unless nobody is
    // subscribed to answer.
    if (damage < Health() || !OnTryToRevive.HasSubscribers()) {
        TakeCharacterDamage(damage);
        return;
    }
    // Set before the events, so an answer given from inside the call is accepted.
    waitingForRevive = true;
    SetHealth(1);
    // An answer acts once, and only on its own offer: a second call would heal (or kill) again.
    const uint64_t offer = ++reviveOffer_;
    engine::Ref<PlayerControllerWithRevive> self(this);
    OnReviveOffered.Invoke();
    OnTryToRevive.Invoke([self, damage, offer](bool revived) {
        PlayerControllerWithRevive* character = self.Get();
        if (!character || !character->waitingForRevive || character->reviveOffer_ != offer) return;
        character->waitingForRevive = false;
        if (revived) {
            character->SetHealth(character->BaseHealth);
            character->OnRevive.Invoke();
        } else {
            character->TakeCharacterDamage(damage);
        }
    });
}
