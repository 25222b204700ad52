#include "combat/PlayerControllerWithRevive.h"

#include "match/GameManagerBase.h"

void PlayerControllerWithRevive::TakeDamage(uint64_t damage) {
    if (Invincible || waitingForRevive) return;
    if (GameManagerBase* match = GameManagerBase::InstanceBase(); match && !match->IsPlaying) return;
    if (damage < Health() || !OnTryToRevive.HasSubscribers()) {
        TakeCharacterDamage(damage);
        return;
    }
    waitingForRevive = true;
    SetHealth(1);
    engine::Ref<PlayerControllerWithRevive> self(this);
    OnTryToRevive.Invoke([self, damage](bool revived) {
        PlayerControllerWithRevive* character = self.Get();
        if (!character) return;
        character->waitingForRevive = false;
        if (revived) {
            character->SetHealth(character->BaseHealth);
            character->OnRevive.Invoke();
        } else {
            character->TakeCharacterDamage(damage);
        }
    });
}
