/*
 * Runs a duel from spawning to the outcome. SetupGame spawns and presents both sides, links each
 * side's shot detection to the other's weapon, listens for the deaths and calls StartGame, which
 * reaches the countdown through the base class and the StartWithoutTutorials override. OnGameStart
 * is raised before the countdown and OnFightStart after it. _alreadyCompleted ties the end
 * together: it stops a second death from reporting a result and the countdown from starting a
 * finished match.
 */
#include "match/GameManagerDuel.h"

#include <stdexcept>

#include "app/components/DissolveMaterials.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "match/CharacterCreatorInfo.h"
#include "match/CharacterSpawner.h"
#include "match/EnvironmentManager.h"
#include "platform/core/Time.h"

namespace {
// The stack's shot detection follows the opponent's weapon, so the side knows where it is shot at.
void WatchOpponent(const PlayerController& side, const PlayerController& opponent) {
    if (!side.Platforms() || !opponent.Weapon()) return;
    if (auto* detect =
            side.Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots)) {
        detect->AddWeapon(*opponent.Weapon());
    }
}
// Sets up the character's animation facing its opponent and fades it in.
void Present(PlayerController& character, PlayerAnimationBase::FacingDirection facing) {
    auto* anim = character.Owner().GetComponentInChildren<PlayerAnimationBase>(true);
    // A character without an animation is allowed; it just is not presented.
    if (!anim) return;
    anim->SetPlayer(&character);
    anim->Setup();
    anim->Face(facing);
    if (auto* dissolver = anim->Owner().GetComponent<DissolveMaterials>()) dissolver->Show();
}
}  // namespace

void GameManagerDuel::OnFirstTick() {
    if (setupOnFirstTick) SetupGame();
}

void GameManagerDuel::SetupGame() {
    // An environment assigned beforehand wins over the global instance.
    if (!m_environment) m_environment = EnvironmentManager::Instance();
    EnvironmentManager* environment = m_environment.Get();
    if (!environment || !environment->playerSpawner || !environment->enemySpawner) {
        throw std::runtime_error("A duel needs an environment with a player and an enemy spawner");
    }
    if (!playerCreator || !enemyCreator) throw std::runtime_error("A duel needs both characters' creators");
    environment->playerSpawner->Spawn(*playerCreator, playerWeapon,
                                      [this](PlayerController& c) { Player = &c; });
    environment->enemySpawner->Spawn(*enemyCreator, enemyWeapon, [this](PlayerController& c) { Enemy = &c; });
    // Spawn runs its callback before it returns, so Player and Enemy are both set here.
    Present(*Player, PlayerAnimationBase::FacingDirection::RIGHT);
    Present(*Enemy, PlayerAnimationBase::FacingDirection::LEFT);
    // Both sides must be spawned by now, as each one needs the other's weapon.
    WatchOpponent(*Player, *Enemy);
    WatchOpponent(*Enemy, *Player);
    Player->OnDeath.Subscribe(*this, [this] {
        // Only the first death counts: if the player dies first, Complete(false) runs and a later
        // death of the enemy is ignored.
        if (!_alreadyCompleted) Complete(false);
    });
    Enemy->OnDeath.Subscribe(*this, [this] {
        if (!_alreadyCompleted) Complete(true);
    });
    // Raised before StartGame, so listeners can finish their preparations, such as adding the
    // enemy's brain, ahead of the countdown.
    OnGameSetup.Invoke();
    StartGame();
}

void GameManagerDuel::StartWithoutTutorials() {
    GameManagerBase::StartWithoutTutorials();
    StartRoutine(CountDown());
}

engine::Routine GameManagerDuel::CountDown() {
    // The base class has just set IsPlaying; it is taken back until the countdown is over.
    IsPlaying = false;
    co_await engine::WaitForSeconds(countdown);
    // The match may have been cancelled or completed during the wait; without this test the fight
    // would be switched on after its end.
    if (_alreadyCompleted) co_return;
    IsPlaying = true;
    fightStart_ = engine::Time::ScaledTime();
    OnFightStart.Invoke();
}

void GameManagerDuel::Complete(bool win) {
    // Stopped first, so listeners of OnComplete find IsPlaying already false.
    StopGame();
    GameManagerBase::Complete(win);
}
