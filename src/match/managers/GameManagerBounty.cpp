#include "match/managers/GameManagerBounty.h"

#include <stdexcept>

#include "app/SingleInstance.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlayerAnimationBase.h"
#include "app/scenes/GameValues.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/environment/EnvironmentManager.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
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

// Sets up the character's look facing its opponent and fades it in.
void Present(PlayerController& character, PlayerAnimationBase::FacingDirection facing) {
    auto* anim = character.Owner().GetComponentInChildren<PlayerAnimationBase>(true);
    if (!anim) return;
    anim->SetPlayer(&character);
    anim->Setup();
    anim->Face(facing);
    if (auto* dissolver = anim->Owner().GetComponent<DissolveMaterials>()) dissolver->Show();
}

void SetUpBrain(PlayerController& me) {
    auto* brain = me.Owner().GetComponent<CharacterAI>();
    if (!brain) return;
    EnvironmentManager* environment = EnvironmentManager::Instance();
    brain->Me = &me;
    brain->Enemy = environment ? environment->GetEnemyOf(&me) : nullptr;
    brain->Setup();
}

}  // namespace

void GameManagerBounty::OnCreated() {
    GameManagerBase::OnCreated();
    if (InstanceBase() == this) instance_ = this;
    // The match starts before the other set-up listeners run, and only once.
    afterSetup_ = OnGameSetup.Subscribe(*this, [this] {
        OnGameSetup.Unsubscribe(afterSetup_);
        StartGame();
    });
}

void GameManagerBounty::SetupGame() {
    GameManagerBase::SetupGame();
    std::shared_ptr<CharacterCreatorInfo> creator = playerCreator.asset;
    if (!creator && GameValues::Instance()) creator = GameValues::Instance()->m_playerCreator.asset;
    if (!creator || !enemyCreator || !PlayerSpawner || !EnemySpawner) {
        engine::Log::Error("The bounty match could not be set up: it needs both spawners and both creators");
        return;
    }
    std::shared_ptr<WeaponInfoBase> weapon = playerWeapon ? playerWeapon.asset : EnemyWeapon();
    engine::Ref<GameManagerBounty> self(this);
    PlayerSpawner->Spawn(*engine::CloneAsset(*creator), weapon, [self](PlayerController& player) {
        if (!self) return;
        self->Player = &player;
        player.OnHealthChange.Subscribe(*self, [self](uint64_t previous, uint64_t now) {
            if (self) self->damageRecieved += now - previous;  // wraps: 0 when health ends where it began
        });
        if (WeaponBase* held = player.Weapon()) {
            held->OnBulletShot.Subscribe(*self, [self](glm::vec2) {
                if (self) ++self->bulletsShot;
            });
        }
        if (auto* revivable = dynamic_cast<PlayerControllerWithRevive*>(&player)) {
            revivable->OnTryToRevive.Subscribe(*self, [self](std::function<void(bool)> answer) {
                if (self) {
                    self->HandleTryToRevive(std::move(answer));
                } else if (answer) {
                    answer(false);
                }
            });
        }
        player.OnDeath.Subscribe(*self, [self] {
            if (self) self->Loss();
        });
        Present(player, PlayerAnimationBase::FacingDirection::RIGHT);
        self->SpawnEnemy();
    });
}

std::shared_ptr<WeaponInfoBase> GameManagerBounty::EnemyWeapon() const {
    if (enemyWeapon) return enemyWeapon.asset;
    const auto* tuning =
        enemyCreator ? dynamic_cast<const PlayerAIInfoBase*>(enemyCreator->info.Get()) : nullptr;
    return tuning ? tuning->defaultWeapon.asset : nullptr;
}

void GameManagerBounty::SpawnEnemy() {
    engine::Ref<GameManagerBounty> self(this);
    EnemySpawner->Spawn(*enemyCreator, EnemyWeapon(), [self](PlayerController& enemy) {
        if (self) self->EnemyArrived(enemy);
    });
}

void GameManagerBounty::EnemyArrived(PlayerController& enemy) {
    // A character without enemy tuning has nothing to think with: it gets no brain.
    const bool tuned = dynamic_cast<const PlayerAIInfoBase*>(enemy.Info()) != nullptr;
    if (tuned && !enemy.Owner().GetComponent<CharacterAI>()) enemy.Owner().AddComponent<CharacterAI>();
    SetUpBrain(enemy);
    Present(enemy, PlayerAnimationBase::FacingDirection::LEFT);
    CurrentEnemy = &enemy;
    engine::Ref<GameManagerBounty> self(this);
    enemy.OnDeath.Subscribe(*this, [self] {
        if (self) self->Win();
    });
    OnEnemySet.Invoke(enemy);
    if (PlayerController* player = Player.Get()) {
        WatchOpponent(enemy, *player);
        WatchOpponent(*player, enemy);
        SetUpBrain(*player);
    }
    OnGameSetup.Invoke();
}

void GameManagerBounty::StartWithoutTutorials() {
    GameManagerBase::StartWithoutTutorials();
    StartRoutine(CountDown());
}

void GameManagerBounty::StartBeforeTutorials() {
    GameManagerBase::StartWithoutTutorials();
}

void GameManagerBounty::StartAfterTutorials() {
    AfterCountDown();
}

engine::Routine GameManagerBounty::CountDown() {
    IsPlaying = false;
    OnCountdownStart.Invoke(countdown);
    co_await engine::WaitForSeconds(countdown);
    if (_alreadyCompleted) co_return;
    AfterCountDown();
}

void GameManagerBounty::AfterCountDown() {
    IsPlaying = true;
    startTime = engine::Time::ScaledTime();
    OnFightStart.Invoke();
}

void GameManagerBounty::CancelGame() {
    StopGame();
    GameManagerBase::CancelGame();
}

void GameManagerBounty::HandleTryToRevive(std::function<void(bool)> answer) {
    if (_alreadyCompleted) {
        if (answer) answer(false);
        return;
    }
    PauseGame();
    StartRoutine(RevivePrompt(std::move(answer)));
}

engine::Routine GameManagerBounty::RevivePrompt(std::function<void(bool)> answer) {
    const float before = engine::Time::TimeScale();
    const float halved = before * 0.5f;
    engine::Time::SetTimeScale(halved);
    co_await engine::WaitForSeconds(1.0f);
    // Doubled back, unless something else (a cancel) has set the time scale meanwhile.
    if (engine::Time::TimeScale() == halved) engine::Time::SetTimeScale(before);
    if (_alreadyCompleted || !OnTryToRevive.HasSubscribers()) {
        if (answer) answer(false);
        co_return;
    }
    OnTryToRevive.Invoke(std::move(answer));
}

void GameManagerBounty::Win() {
    CompletionData record;
    record.damageRecieved = damageRecieved;
    record.win = true;
    record.bulletsShot = bulletsShot;
    record.remainingHealth = Player ? static_cast<float>(Player->Health()) : 0.0f;
    record.time = startTime >= 0.0f ? engine::Time::ScaledTime() - startTime : 0.0f;
    Complete(record, true);
}

void GameManagerBounty::Loss() {
    Complete(CompletionData{}, false);
}

void GameManagerBounty::Complete(const CompletionData& record, bool win) {
    if (_alreadyCompleted) return;
    StopGame();
    GameManagerWithCompletionData::Complete(record, win);
}
