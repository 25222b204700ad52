/*
 * Helpers that prepare a match's characters once they are spawned: they turn the looks to face
 * each other, connect shot detection, set up the brains, and fade looks in and out. SetUpPlayer
 * needs both characters, since it connects detection in both directions, while SetUpEnemy can run
 * with the enemy alone. Missing parts such as a look, weapon or platforms are skipped rather than
 * treated as errors.
 */
#include "match/managers/MatchCharacters.h"

#include <memory>

#include "app/ComponentExtensions.h"
#include "app/components/DissolveMaterials.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/core/Engine.h"

namespace MatchCharacters {

PlayerAnimationBase* LookOf(const PlayerController& character) {
    return character.Owner().GetComponentInChildren<PlayerAnimationBase>(true);
}

DissolveMaterials* DissolverOf(const PlayerController& character) {
    PlayerAnimationBase* look = LookOf(character);
    return look ? look->Owner().GetComponent<DissolveMaterials>() : nullptr;
}

// Lets the side's platforms detect shots from the opponent's weapon. It registers the weapon held
// at the time of the call, so the opponent must be armed by then.
void WatchOpponent(const PlayerController& side, const PlayerController& opponent) {
    if (!side.Platforms() || !opponent.Weapon()) return;
    if (auto* detect =
            side.Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots)) {
        detect->AddWeapon(*opponent.Weapon());
    }
}

void SetUpBrain(CharacterAI& brain, PlayerController& me) {
    EnvironmentManager* environment = EnvironmentManager::Instance();
    // Both characters are assigned before Setup so that it can use them; Enemy is null when there
    // is no environment.
    brain.Me = &me;
    brain.Enemy = environment ? environment->GetEnemyOf(&me) : nullptr;
    brain.Setup();
}

void SetUpEnemy(PlayerController& enemy) {
    // A character without enemy tuning has nothing to think with: it gets no brain.
    const bool tuned = dynamic_cast<const PlayerAIInfoBase*>(enemy.Info()) != nullptr;
    // A brain already on the object is set up even without tuning; the tuning only decides whether
    // a missing one is added.
    CharacterAI* brain = enemy.Owner().GetComponent<CharacterAI>();
    if (!brain && tuned) brain = enemy.Owner().AddComponent<CharacterAI>();
    if (brain) SetUpBrain(*brain, enemy);
    if (PlayerAnimationBase* look = LookOf(enemy)) look->Face(PlayerAnimationBase::FacingDirection::LEFT);
}

void SetUpPlayer(PlayerController& player, PlayerController& enemy) {
    if (PlayerAnimationBase* look = LookOf(player)) look->Face(PlayerAnimationBase::FacingDirection::RIGHT);
    WatchOpponent(enemy, player);
    WatchOpponent(player, enemy);
    // Unlike the enemy, the player is not given a brain here; one is set up only if its object
    // already carries it.
    if (CharacterAI* own = player.Owner().GetComponent<CharacterAI>()) SetUpBrain(*own, player);
}

// Prepares the look, waits for its OnSetup, then after the delay calls onShow and starts the fade.
// Without a look it returns early and onShow is not called; without a dissolver onShow still runs,
// just with no fade.
void DissolveIn(engine::Component& host, PlayerController& character, float delay,
                std::function<void()> onShow) {
    PlayerAnimationBase* look = LookOf(character);
    if (!look) return;
    look->SetPlayer(&character);
    DissolveMaterials* dissolver = look->Owner().GetComponent<DissolveMaterials>();
    if (dissolver) dissolver->Setup(false);
    engine::Ref<DissolveMaterials> fade(dissolver);
    engine::Ref<engine::Component> self(&host);
    // Shared so that the listener can remove itself on its first call; a later set-up of the same
    // look then does not repeat the fade.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = look->OnSetup.Subscribe(
        host, [self, fade, delay, onShow, subscription, lookRef = engine::Ref<PlayerAnimationBase>(look)] {
            if (lookRef) lookRef->OnSetup.Unsubscribe(*subscription);
            if (!self) return;
            ComponentExtensions::ExecuteLater(
                *self,
                [self, fade, onShow] {
                    if (!self) return;
                    if (onShow) onShow();
                    if (fade) fade->Show();
                },
                delay);
        });
    // Comes last because OnSetup may be raised during this call, and the listener must already be
    // in place.
    look->Setup();
}

// Destroys the look's object, not the character's, and waits for Hide's callback so the fade can
// be seen. The Ref covers a look that is gone by then; without a dissolver nothing is released.
void DissolveOutAndRelease(PlayerController& character) {
    DissolveMaterials* dissolver = DissolverOf(character);
    if (!dissolver) return;
    engine::Ref<engine::SceneObject> look(&dissolver->Owner());
    dissolver->Hide([look] {
        if (look) engine::Engine::Destroy(*look);
    });
}

}  // namespace MatchCharacters
