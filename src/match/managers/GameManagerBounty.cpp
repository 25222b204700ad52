#include "match/managers/GameManagerBounty.h"

#include <fmt/format.h>

#include "app/ComponentExtensions.h"
#include "app/audio/AudioMngr.h"
#include "app/components/DissolveMaterials.h"
#include "app/scenes/GameValues.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/environment/EnvironmentManager.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "progression/bounty/BountyManager.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "progression/skins/SkinsUserManager.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/xp/XPManager.h"
#include "ui/bounty/BountySelectorScreen.h"

namespace {

// The stack's shot detection follows the opponent's weapon, so the side knows where it is shot at.
void WatchOpponent(const PlayerController& side, const PlayerController& opponent) {
    if (!side.Platforms() || !opponent.Weapon()) return;
    if (auto* detect =
            side.Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots)) {
        detect->AddWeapon(*opponent.Weapon());
    }
}

PlayerAnimationBase* LookOf(const PlayerController& character) {
    return character.Owner().GetComponentInChildren<PlayerAnimationBase>(true);
}

DissolveMaterials* DissolverOf(const PlayerController& character) {
    PlayerAnimationBase* look = LookOf(character);
    return look ? look->Owner().GetComponent<DissolveMaterials>() : nullptr;
}

void SetUpBrain(CharacterAI& brain, PlayerController& me) {
    EnvironmentManager* environment = EnvironmentManager::Instance();
    brain.Me = &me;
    brain.Enemy = environment ? environment->GetEnemyOf(&me) : nullptr;
    brain.Setup();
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

void GameManagerBounty::PlaySfx(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.Clip()) return;
    if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
        channel->Play(clip);
}

void GameManagerBounty::PlayLater(const Utilities::Audio::ClipInfo& clip, float seconds) {
    if (!clip.Clip()) return;
    engine::Ref<GameManagerBounty> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self, clip] {
            if (self) self->PlaySfx(clip);
        },
        seconds);
}

std::function<void()> GameManagerBounty::SetupError(const std::string& messageId, const std::string& what) {
    engine::Ref<GameManagerBounty> self(this);
    return [self, messageId, what] {
        if (self) self->FailSetup(messageId, what);
    };
}

void GameManagerBounty::FailSetup(const std::string& messageId, const std::string& what) {
    if (_alreadyCompleted) return;
    engine::Log::Error(fmt::format("The bounty match could not be set up: {} could not be loaded", what));
    setupFailureMessage = messageId;
    CancelGame();
}

void GameManagerBounty::SetupGame() {
    GameManagerBase::SetupGame();
    if (!PlayerSpawner || !EnemySpawner) {
        engine::Log::Error("The bounty match could not be set up: it needs both spawners");
        FailSetup("match.error.setup", "the level's spawners");
        return;
    }
    if (enemyCreator) {
        // A harness's duel reads none of the player's stores: its sides are as it made them.
        SpawnPlayer(nullptr, nullptr, playerWeapon.asset);
        return;
    }
    ChooseBounty();
}

// The bounty record is read with its error first, so that a store failure cancels the match instead of
// leaving it half built; the queries that follow answer from the loaded record.
void GameManagerBounty::ChooseBounty() {
    engine::Ref<GameManagerBounty> self(this);
    BountyManager& bounties = BountyManager::Instance();
    bounties._saver.Load(
        [self](std::shared_ptr<BountySaver::SaveData_v1>) {
            if (!self) return;
            BountyManager::Instance().GetCurrentBounty([self](std::shared_ptr<BountyAsset> current) {
                if (!self) return;
                if (current) {
                    self->Continue(std::move(current));
                    return;
                }
                BountyManager::Instance().GetAvailableOrGenerateBounties(
                    [self](std::vector<std::shared_ptr<BountyAsset>> offers) {
                        if (!self) return;
                        BountySelectorScreen* screen = self->bountySelectorScreen.Get();
                        if (!screen) {
                            self->FailSetup("match.error.bounty", "the offer screen");
                            return;
                        }
                        screen->Setup(offers, [self](std::shared_ptr<BountyAsset> chosen) {
                            if (self) self->Continue(std::move(chosen));
                        });
                    });
            });
        },
        SetupError("match.error.bounty", "the bounty record"));
}

void GameManagerBounty::Continue(std::shared_ptr<BountyAsset> bounty) {
    if (_alreadyCompleted) return;
    CurrentBounty = std::move(bounty);
    engine::Ref<GameManagerBounty> self(this);
    XP::XPManager::Instance().Load(
        [self](std::shared_ptr<XP::XPSaver::SaveData_v1> record) {
            if (!self || !record) return;
            self->fame = record->fame;
            self->xp = record->xp;
            self->fameLevel = XP::XPManager::CalculateFameLevel(self->fame);
            PlayerInfoSaver::GetModifiedPlayer(
                [self](std::shared_ptr<PlayerInfo> info) {
                    if (!self) return;
                    SkinsUserManager::Instance().GetCurrentSkin(
                        [self, info](std::shared_ptr<SkinInfo> skin) {
                            if (!self) return;
                            WeaponsManager::GetCurrentWeapon(
                                [self, info, skin](std::shared_ptr<WeaponInfoBase> weapon) {
                                    if (self) self->SpawnPlayer(info, skin, std::move(weapon));
                                },
                                self->SetupError("match.error.weapon", "the current weapon"), true);
                        },
                        self->SetupError("match.error.skin", "the current skin"));
                },
                self->SetupError("match.error.player", "the player's values"));
        },
        SetupError("match.error.xp", "the XP record"));
}

void GameManagerBounty::SpawnPlayer(std::shared_ptr<PlayerInfo> info, std::shared_ptr<SkinInfo> skin,
                                    std::shared_ptr<WeaponInfoBase> weapon) {
    if (_alreadyCompleted || !PlayerSpawner) return;
    std::shared_ptr<CharacterCreatorInfo> creator = playerCreator.asset;
    if (!creator && GameValues::Instance()) creator = GameValues::Instance()->m_playerCreator.asset;
    if (!creator) {
        FailSetup("match.error.setup", "the player's character creator");
        return;
    }
    auto copy = engine::CloneAsset(*creator);
    if (info) copy->info.asset = std::move(info);
    if (skin) copy->skin.asset = std::move(skin);
    engine::Ref<GameManagerBounty> self(this);
    PlayerSpawner->Spawn(*copy, std::move(weapon), [self](PlayerController& player) {
        if (self) self->PlayerArrived(player);
    });
}

// Fades a character in from invisible once its look is set up: the player with its appearing sound.
static void DissolveIn(GameManagerBounty& manager, PlayerController& character, bool isPlayer,
                       const Utilities::Audio::ClipInfo& appear) {
    PlayerAnimationBase* look = LookOf(character);
    if (!look) return;
    look->SetPlayer(&character);
    DissolveMaterials* dissolver = look->Owner().GetComponent<DissolveMaterials>();
    if (dissolver) dissolver->Setup(false);
    engine::Ref<DissolveMaterials> fade(dissolver);
    engine::Ref<GameManagerBounty> self(&manager);
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = look->OnSetup.Subscribe(manager, [self, fade, isPlayer, appear, subscription,
                                                      lookRef = engine::Ref<PlayerAnimationBase>(look)] {
        if (lookRef) lookRef->OnSetup.Unsubscribe(*subscription);
        if (!self) return;
        ComponentExtensions::ExecuteLater(
            *self,
            [self, fade, isPlayer, appear] {
                if (!self) return;
                if (isPlayer && appear.Clip()) {
                    if (auto* channel =
                            Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
                        channel->Play(appear);
                }
                if (fade) fade->Show();
            },
            0.25f);
    });
    look->Setup();
}

void GameManagerBounty::PlayerArrived(PlayerController& player) {
    if (_alreadyCompleted) return;
    Player = &player;
    engine::Ref<GameManagerBounty> self(this);
    player.OnHealthChange.Subscribe(*this, [self](uint64_t previous, uint64_t now) {
        if (self) self->damageRecieved += now - previous;  // wraps: 0 when health ends where it began
    });
    if (WeaponBase* held = player.Weapon()) {
        held->OnBulletShot.Subscribe(*this, [self](glm::vec2) {
            if (self) ++self->bulletsShot;
        });
    }
    if (auto* revivable = dynamic_cast<PlayerControllerWithRevive*>(&player)) {
        revivable->OnTryToRevive.Subscribe(*this, [self](std::function<void(bool)> answer) {
            if (self) {
                self->HandleTryToRevive(std::move(answer));
            } else if (answer) {
                answer(false);
            }
        });
    }
    player.OnDeath.Subscribe(*this, [self] {
        if (self) self->Loss();
    });
    DissolveIn(*this, player, true, appearSFX);
    SpawnEnemy();
}

void GameManagerBounty::SpawnEnemy() {
    std::shared_ptr<CharacterCreatorInfo> creator =
        enemyCreator ? enemyCreator.asset : (CurrentBounty ? CurrentBounty->GenerateCharacter() : nullptr);
    if (!creator) {
        FailSetup("match.error.bounty", "the bounty's enemy");
        return;
    }
    std::shared_ptr<WeaponInfoBase> weapon = enemyWeapon.asset;
    if (!weapon) {
        if (const auto* tuning = dynamic_cast<const PlayerAIInfoBase*>(creator->info.Get()))
            weapon = tuning->defaultWeapon.asset;
    }
    engine::Ref<GameManagerBounty> self(this);
    engine::Ref<CharacterSpawner> spawner = EnemySpawner;
    EnemySpawner->Spawn(*creator, [self, spawner, weapon](PlayerController& enemy) {
        if (!self || !spawner) return;
        // No weapon of the bounty's own: the one the character template holds.
        std::shared_ptr<WeaponInfoBase> held = weapon ? weapon : enemy.DefaultWeaponInfo();
        if (PlatformManager* stack = spawner->platform.Get()) enemy.Setup(held, *stack);
        self->EnemyArrived(enemy);
    });
}

void GameManagerBounty::EnemyArrived(PlayerController& enemy) {
    if (_alreadyCompleted) return;
    // A character without enemy tuning has nothing to think with: it gets no brain.
    const bool tuned = dynamic_cast<const PlayerAIInfoBase*>(enemy.Info()) != nullptr;
    CharacterAI* brain = enemy.Owner().GetComponent<CharacterAI>();
    if (!brain && tuned) brain = enemy.Owner().AddComponent<CharacterAI>();
    if (brain) SetUpBrain(*brain, enemy);
    if (PlayerAnimationBase* look = LookOf(enemy)) {
        look->Face(PlayerAnimationBase::FacingDirection::LEFT);
    }
    DissolveIn(*this, enemy, false, appearSFX);
    CurrentEnemy = &enemy;
    engine::Ref<GameManagerBounty> self(this);
    enemy.OnDeath.Subscribe(*this, [self] {
        if (self) self->Win();
    });
    OnEnemySet.Invoke(enemy);
    if (PlayerController* player = Player.Get()) {
        if (PlayerAnimationBase* look = LookOf(*player))
            look->Face(PlayerAnimationBase::FacingDirection::RIGHT);
        WatchOpponent(enemy, *player);
        WatchOpponent(*player, enemy);
        if (CharacterAI* own = player->Owner().GetComponent<CharacterAI>()) SetUpBrain(*own, *player);
    }
    OnGameSetup.Invoke();
}

void GameManagerBounty::StartWithoutTutorials() {
    GameManagerBase::StartWithoutTutorials();
    StartRoutine(CountDown());
}

void GameManagerBounty::StartBeforeTutorials() {
    GameManagerBase::StartWithoutTutorials();
    if (CurrentEnemy) CurrentEnemy->SetEnabled(false);  // the enemy stands still during the steps
}

void GameManagerBounty::StartAfterTutorials() {
    if (CurrentEnemy) CurrentEnemy->SetEnabled(true);
    AfterCountDown();
}

engine::Routine GameManagerBounty::CountDown() {
    IsPlaying = false;
    OnCountdownStart.Invoke(1.5f);
    co_await countdownYield;
    if (_alreadyCompleted) co_return;
    AfterCountDown();
}

void GameManagerBounty::AfterCountDown() {
    IsPlaying = true;
    OnFightStart.Invoke();
    startTime = engine::Time::ScaledTime();
}

void GameManagerBounty::HandleTryToRevive(std::function<void(bool)> answer) {
    if (_alreadyCompleted) {
        if (answer) answer(false);
        return;
    }
    PlaySfx(deathSFX);
    PlayLater(disappearSFX, 0.5f);
    engine::Ref<GameManagerBounty> self(this);
    std::function<void(bool)> wrapped = [self, answer](bool revive) {
        if (self) {
            if (revive) {
                self->PlaySfx(self->reviveSFX);
            } else if (PlayerController* player = self->Player.Get()) {
                if (PlayerAnimationBase* look = LookOf(*player)) engine::Engine::Destroy(look->Owner());
            }
        }
        if (answer) answer(revive);
    };
    if (!Player || !LookOf(*Player)) {
        if (OnTryToRevive.HasSubscribers()) {
            OnTryToRevive.Invoke(answer);
        } else if (answer) {
            answer(false);
        }
        return;
    }
    PauseGame();
    StartRoutine(RevivePrompt(std::move(wrapped)));
}

// The prompt halves the game's pace for one second of game time (two real seconds) before the offer.
engine::Routine GameManagerBounty::RevivePrompt(std::function<void(bool)> answer) {
    const float before = engine::Time::TimeScale();
    const float halved = before * 0.5f;
    engine::Time::SetTimeScale(halved);
    co_await engine::WaitForSeconds(1.0f);
    // Doubled back, unless something else (a cancel) has set the time scale meanwhile.
    if (engine::Time::TimeScale() == halved) engine::Time::SetTimeScale(before);
    // Nobody to offer a revive (or the match ended meanwhile): the fight goes on and the character
    // takes the lethal damage instead of waiting for ever.
    if (_alreadyCompleted || !OnTryToRevive.HasSubscribers()) {
        ResumeGame();
        if (answer) answer(false);
        co_return;
    }
    OnTryToRevive.Invoke(std::move(answer));
}

void GameManagerBounty::Win() {
    if (_alreadyCompleted) return;
    StopGame();
    PlayLater(winSFX, 0.2f);
    PlayLater(killSFX, 0.5f);
    PlayLater(killSFX, 0.75f);
    const uint64_t reward = CurrentBounty ? CurrentBounty->Reward() : 0;
    Coins = XP::XPManager::CalculateEarnings(reward, xp, fameLevel);
    CompletionData record;
    record.win = true;
    record.damageRecieved = damageRecieved;
    record.coins = Coins;
    record.bulletsShot = bulletsShot;
    record.remainingHealth = Player ? static_cast<float>(Player->Health()) : 0.0f;
    record.time = startTime >= 0.0f ? engine::Time::ScaledTime() - startTime : 0.0f;
    record.previousFamePoints = fame;
    if (!CurrentBounty) {
        Complete(record, true);
        return;
    }
    engine::Ref<GameManagerBounty> self(this);
    const int64_t famePoints = CurrentBounty->famePoints;
    BountyManager::Instance().IsBountyCompleted(*CurrentBounty,
                                                [self, record, famePoints](bool before) mutable {
                                                    if (!self) return;
                                                    record.gainedFamePoints = before ? 0 : famePoints;
                                                    self->Complete(record, true);
                                                });
}

void GameManagerBounty::Loss() {
    if (_alreadyCompleted) return;
    PlaySfx(looseSFX);
    StopGame();
    Complete(CompletionData{}, false);
}

void GameManagerBounty::Complete(const CompletionData& record, bool win) {
    if (_alreadyCompleted) return;
    StopGame();
    GameManagerWithCompletionData::Complete(record, win);
    StartRoutine(AfterCompletion(true));
}

void GameManagerBounty::CancelGame() {
    if (_alreadyCompleted) return;
    StopGame();
    GameManagerBase::CancelGame();
    StartRoutine(AfterCompletion(false));
}

// Both characters fade out (two seconds after a result, at once after a cancel) and their looks go.
engine::Routine GameManagerBounty::AfterCompletion(bool wait) {
    if (wait) co_await engine::WaitForSeconds(2.0f);
    for (PlayerController* character : {Player.Get(), CurrentEnemy.Get()}) {
        DissolveMaterials* dissolver = character ? DissolverOf(*character) : nullptr;
        if (!dissolver) continue;
        engine::Ref<engine::SceneObject> look(&dissolver->Owner());
        dissolver->Hide([look] {
            if (look) engine::Engine::Destroy(*look);
        });
    }
}
