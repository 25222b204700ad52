/*
 * Runs a bounty match from choosing the bounty to handing over the result. Set-up is a chain of
 * asynchronous steps: the bounty record, the current bounty or an offer screen, the XP record, the
 * player's values and weapon, the player, and last the enemy. Each step starts the next from its
 * callback, and a store error cancels the match through FailSetup. During the fight, subscriptions
 * made at the player's arrival fill the counters that Win copies into the result. When
 * enemyCreator is set, the chain is skipped and set-up goes straight to spawning the player.
 */
#include "match/managers/GameManagerBounty.h"

#include "app/ComponentExtensions.h"
#include "app/audio/AudioMngr.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/MatchCharacters.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "progression/bounty/BountyManager.h"
#include "progression/xp/XPManager.h"
#include "ui/bounty/BountySelectorScreen.h"

using MatchCharacters::LookOf;

void GameManagerBounty::OnCreated() {
    GameManagerDuel::OnCreated();
    // The static instance is taken only when the base manager counts this object as its own
    // instance, so a further manager does not replace the one in use.
    if (InstanceBase() == this) instance_ = this;
}

void GameManagerBounty::PlaySfx(const Utilities::Audio::ClipInfo& clip) {
    // A sound that is not assigned, or a missing SFX channel, means silence and not an error.
    if (!clip.Clip()) return;
    if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
        channel->Play(clip);
}

// The clip is captured by copy, so the delayed call does not depend on the caller's reference, and
// the manager is tested again when the time is up.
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

void GameManagerBounty::SetupGame() {
    GameManagerBase::SetupGame();
    // Both spawners are required here because SpawnEnemy later dereferences EnemySpawner without a
    // test of its own.
    if (!PlayerSpawner || !EnemySpawner) {
        engine::Log::Error("The bounty match could not be set up: it needs both spawners");
        FailSetup("match.error.setup", "the level's spawners");
        return;
    }
    // PlayerDescription can return null after failing the set-up; SpawnPlayer then does nothing,
    // so this path needs no check.
    if (enemyCreator) {
        // A harness's duel reads none of the player's stores: its sides are as it made them.
        SpawnPlayer(PlayerDescription(nullptr, nullptr), playerWeapon.asset);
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
                // A bounty already under way is resumed without showing the offers.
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
                        // Set-up rests here until the player picks an offer; the spawning steps
                        // start from this callback.
                        screen->Setup(offers, [self](std::shared_ptr<BountyAsset> chosen) {
                            if (self) self->Continue(std::move(chosen));
                        });
                    });
            });
        },
        SetupError("match.error.bounty", "the bounty record"));
}

void GameManagerBounty::Continue(std::shared_ptr<BountyAsset> bounty) {
    // The match may have been cancelled while the offer screen was open, and a late choice must
    // not restart the set-up.
    if (_alreadyCompleted) return;
    CurrentBounty = std::move(bounty);
    engine::Ref<GameManagerBounty> self(this);
    XP::XPManager::Instance().Load(
        [self](std::shared_ptr<XP::XPSaver::SaveData_v1> record) {
            if (!self || !record) return;
            // These values are taken once, before the fight: Win computes the coins from xp and
            // fameLevel and reports fame as the points held before this match.
            self->fame = record->fame;
            self->xp = record->xp;
            self->fameLevel = XP::XPManager::CalculateFameLevel(self->fame);
            self->LoadPlayerValues([self](std::shared_ptr<PlayerInfo> info, std::shared_ptr<SkinInfo> skin) {
                if (self) self->SpawnPlayerWithCurrentWeapon(self->PlayerDescription(info, skin));
            });
        },
        SetupError("match.error.xp", "the XP record"));
}

// Fades a character in from invisible once its look is set up: the player with its appearing sound.
void GameManagerBounty::DissolveIn(PlayerController& character, bool isPlayer) {
    // The sound is copied so that the callback needs no manager: it holds the clip and the
    // isPlayer flag, and the enemy fades in silently.
    const Utilities::Audio::ClipInfo appear = appearSFX;
    MatchCharacters::DissolveIn(*this, character, 0.25f, [isPlayer, appear] {
        if (!isPlayer || !appear.Clip()) return;
        if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
            channel->Play(appear);
    });
}

void GameManagerBounty::PlayerArrived(PlayerController& player) {
    if (_alreadyCompleted) return;
    Player = &player;
    engine::Ref<GameManagerBounty> self(this);
    player.OnHealthChange.Subscribe(*this, [self](uint64_t previous, uint64_t now) {
        if (self) self->damageRecieved += now - previous;  // wraps: 0 when health ends where it began
    });
    // Shots are counted on the weapon held at arrival; a player without one leaves the count at
    // zero.
    if (WeaponBase* held = player.Weapon()) {
        held->OnBulletShot.Subscribe(*this, [self](glm::vec2) {
            if (self) ++self->bulletsShot;
        });
    }
    // The death and revive handlers are in place before the enemy is requested, as the enemy's
    // arrival can start the match.
    WatchPlayer(player);
    DissolveIn(player, true);
    SpawnBountyEnemy();
}

void GameManagerBounty::SpawnBountyEnemy() {
    // A given enemyCreator takes precedence over the bounty; with neither there is nobody to fight
    // and the set-up fails.
    std::shared_ptr<CharacterCreatorInfo> creator =
        enemyCreator ? enemyCreator.asset : (CurrentBounty ? CurrentBounty->GenerateCharacter() : nullptr);
    if (!creator) {
        FailSetup("match.error.bounty", "the bounty's enemy");
        return;
    }
    SpawnEnemy(*creator, enemyWeapon.asset);
}

void GameManagerBounty::HandleTryToRevive(std::function<void(bool)> answer) {
    if (_alreadyCompleted) {
        if (answer) answer(false);
        return;
    }
    PlaySfx(deathSFX);
    PlayLater(disappearSFX, 0.5f);
    engine::Ref<GameManagerBounty> self(this);
    // The wrapper adds the sound or the removal of the look, then passes the answer on. On a
    // refusal the look goes before the character is told to take the lethal damage. The answer is
    // forwarded even if the manager is gone, because the character waits for it.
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
    // Without a look to watch there is no prompt: the offer is asked at once, with the answer as it is.
    const bool prompted = Player && LookOf(*Player);
    // The wrapper holds its own copy of the answer, so either one can be moved. The test matches
    // the one in the duel's method, which skips the prompt when the player has no look.
    GameManagerDuel::HandleTryToRevive(prompted ? std::move(wrapped) : std::move(answer));
}

void GameManagerBounty::Win() {
    if (_alreadyCompleted) return;
    StopGame();
    PlayLater(winSFX, 0.2f);
    PlayLater(killSFX, 0.5f);
    PlayLater(killSFX, 0.75f);
    // Without a bounty the reward entering the earnings formula is 0.
    const uint64_t reward = CurrentBounty ? CurrentBounty->Reward() : 0;
    Coins = XP::XPManager::CalculateEarnings(reward, xp, fameLevel);
    CompletionData record;
    record.win = true;
    record.damageRecieved = damageRecieved;
    record.coins = Coins;
    record.bulletsShot = bulletsShot;
    record.remainingHealth = Player ? static_cast<float>(Player->Health()) : 0.0f;
    // startTime stays at -1 until the fight begins, so a win before that reports 0. A fight begun
    // at 12 and won at 40.5 reports 28.5 seconds.
    record.time = startTime >= 0.0f ? engine::Time::ScaledTime() - startTime : 0.0f;
    record.previousFamePoints = fame;
    // With no bounty there is no completion to look up, so the result goes out at once with no
    // fame gained.
    if (!CurrentBounty) {
        Complete(record, true);
        return;
    }
    engine::Ref<GameManagerBounty> self(this);
    const int64_t famePoints = CurrentBounty->famePoints;
    // The answer may come later, so the record travels by copy with the figures of the moment of
    // the win. A bounty worth 50 fame points gives 50 the first time and 0 when it had been
    // completed before.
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
    // The counters gathered so far are left out: a loss hands over a freshly made record.
    Complete(CompletionData{}, false);
}
