/*
 * Holds the course shared by the duel matches: spawning both characters, starting the fight,
 * offering a revive and ending the match. A derived match supplies PlayerArrived, Win and Loss;
 * control returns here when it calls SpawnEnemy and later Complete. The enemy's arrival raises
 * OnGameSetup, which starts the match, and the fight then begins after a countdown or after the
 * tutorial steps. Spawning and timed callbacks can outlive the match, so _alreadyCompleted is
 * tested along the way to keep late answers from reviving a finished or cancelled one.
 */
#include "match/managers/GameManagerDuel.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "match/managers/GameManagerBounty.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/managers/MatchCharacters.h"
#include "match/managers/MatchSpawning.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

template <class T>
void GameManagerDuel<T>::OnCreated() {
    GameManagerBase::OnCreated();
    // The match starts before the other set-up listeners run, and only once.
    afterSetup_ = this->OnGameSetup.Subscribe(*this, [this] {
        // The handler removes itself before starting the match, so raising OnGameSetup again
        // cannot start it twice.
        this->OnGameSetup.Unsubscribe(afterSetup_);
        this->StartGame();
    });
}

// Packs a fixed message into a callback without arguments, for stores that report an error without
// details. Failure does the same for helpers that pass the message themselves.
template <class T>
std::function<void()> GameManagerDuel<T>::SetupError(const std::string& messageId, const std::string& what) {
    engine::Ref<GameManagerDuel> self(this);
    return [self, messageId, what] {
        if (self) self->FailSetup(messageId, what);
    };
}

template <class T>
void GameManagerDuel<T>::FailSetup(const std::string& messageId, const std::string& what) {
    // An error arriving after the end must not cancel a match that already has its result.
    if (this->_alreadyCompleted) return;
    engine::Log::Error(
        fmt::format("The {} match could not be set up: {} could not be loaded", MatchName(), what));
    // The id is stored before CancelGame so that it can be read by whatever reacts to the cancel.
    // The log takes a bare noun: "the XP record" gives "the XP record could not be loaded".
    setupFailureMessage = messageId;
    CancelGame();
}

template <class T>
void GameManagerDuel<T>::LoadPlayerValues(
    std::function<void(std::shared_ptr<PlayerInfo>, std::shared_ptr<SkinInfo>)> onDone) {
    MatchSpawning::LoadPlayerValues(*this, std::move(onDone), Failure());
}

template <class T>
MatchSpawning::Failure GameManagerDuel<T>::Failure() {
    engine::Ref<GameManagerDuel> self(this);
    return [self](const std::string& messageId, const std::string& what) {
        if (self) self->FailSetup(messageId, what);
    };
}

template <class T>
std::shared_ptr<CharacterCreatorInfo> GameManagerDuel<T>::PlayerDescription(std::shared_ptr<PlayerInfo> info,
                                                                            std::shared_ptr<SkinInfo> skin) {
    std::shared_ptr<CharacterCreatorInfo> creator = MatchSpawning::PlayerCreator(playerCreator);
    // The failure is reported here once; the null result then passes through the spawning methods,
    // which return quietly on it.
    if (!creator) {
        FailSetup("match.error.setup", "the player's character creator");
        return nullptr;
    }
    return MatchSpawning::Describe(*creator, std::move(info), std::move(skin));
}

template <class T>
void GameManagerDuel<T>::SpawnPlayerWithCurrentWeapon(std::shared_ptr<CharacterCreatorInfo> description) {
    if (!description) return;
    engine::Ref<GameManagerDuel> self(this);
    MatchSpawning::LoadCurrentWeapon(
        *this,
        [self, description](std::shared_ptr<WeaponInfoBase> weapon) {
            if (self) self->SpawnPlayer(description, std::move(weapon));
        },
        Failure());
}

// The end of the match is tested twice, before the spawn and again on arrival, because a cancel
// can fall between the two.
template <class T>
void GameManagerDuel<T>::SpawnPlayer(std::shared_ptr<CharacterCreatorInfo> description,
                                     std::shared_ptr<WeaponInfoBase> weapon) {
    if (this->_alreadyCompleted || !PlayerSpawner || !description) return;
    engine::Ref<GameManagerDuel> self(this);
    PlayerSpawner->Spawn(*description, std::move(weapon), [self](PlayerController& player) {
        if (self && !self->_alreadyCompleted) self->PlayerArrived(player);
    });
}

template <class T>
void GameManagerDuel<T>::WatchPlayer(PlayerController& player) {
    engine::Ref<GameManagerDuel> self(this);
    // A plain PlayerController has no revive event, so for it just the death below is watched.
    if (auto* revivable = dynamic_cast<PlayerControllerWithRevive*>(&player)) {
        revivable->OnTryToRevive.Subscribe(*this, [self](std::function<void(bool)> answer) {
            if (self) {
                self->HandleTryToRevive(std::move(answer));
            } else if (answer) {
                // The character waits for an answer before it dies, so it gets a refusal even when
                // the manager no longer exists.
                answer(false);
            }
        });
    }
    player.OnDeath.Subscribe(*this, [self] {
        if (self) self->Loss();
    });
}

// The caller must have made sure that EnemySpawner is set, as it is dereferenced here. A null
// weapon is allowed and leads to the defaults.
template <class T>
void GameManagerDuel<T>::SpawnEnemy(const CharacterCreatorInfo& creator,
                                    std::shared_ptr<WeaponInfoBase> weapon) {
    engine::Ref<GameManagerDuel> self(this);
    MatchSpawning::SpawnEnemy(*this, *EnemySpawner, creator, std::move(weapon),
                              [self](PlayerController& enemy) {
                                  if (self) self->EnemyArrived(enemy);
                              });
}

template <class T>
void GameManagerDuel<T>::EnemyArrived(PlayerController& enemy) {
    if (this->_alreadyCompleted) return;
    MatchCharacters::SetUpEnemy(enemy);
    DissolveIn(enemy, false);
    CurrentEnemy = &enemy;
    engine::Ref<GameManagerDuel> self(this);
    enemy.OnDeath.Subscribe(*this, [self] {
        if (self) self->Win();
    });
    OnEnemySet.Invoke(enemy);
    if (PlayerController* player = this->Player.Get()) MatchCharacters::SetUpPlayer(*player, enemy);
    // This comes last because it starts the match through the handler made in OnCreated; by now
    // the enemy is stored, its death is watched and the player is set up against it.
    this->OnGameSetup.Invoke();
}

template <class T>
void GameManagerDuel<T>::DissolveIn(PlayerController& character, bool) {
    MatchCharacters::DissolveIn(*this, character, 0.2f, {});
}

template <class T>
void GameManagerDuel<T>::StartWithoutTutorials() {
    // The base start comes first because CountDown then clears IsPlaying for the length of the
    // wait.
    GameManagerBase::StartWithoutTutorials();
    this->StartRoutine(CountDown());
}

template <class T>
void GameManagerDuel<T>::StartBeforeTutorials() {
    // The base version is named on purpose: this class's own would also start the countdown, while
    // here the fight must wait for the tutorial steps.
    GameManagerBase::StartWithoutTutorials();
    if (CurrentEnemy) CurrentEnemy->SetEnabled(false);  // the enemy stands still during the steps
}

template <class T>
void GameManagerDuel<T>::StartAfterTutorials() {
    if (CurrentEnemy) CurrentEnemy->SetEnabled(true);
    // The fight begins at once, without the 1.5 seconds of the countdown.
    AfterCountDown();
}

template <class T>
engine::Routine GameManagerDuel<T>::CountDown() {
    this->IsPlaying = false;
    // The announced length must stay equal to countdownYield, or listeners would show a countdown
    // that ends at another moment than the wait.
    OnCountdownStart.Invoke(1.5f);
    co_await countdownYield;
    // The match can be cancelled or completed during the wait, and the fight must not start after
    // that.
    if (this->_alreadyCompleted) co_return;
    AfterCountDown();
}

template <class T>
void GameManagerDuel<T>::AfterCountDown() {
    this->IsPlaying = true;
    this->OnFightStart.Invoke();
    // Set after OnFightStart, so its listeners still see the earlier value, -1 in the first fight.
    // It is game time, so slowed stretches count for less than real time.
    startTime = engine::Time::ScaledTime();
}

template <class T>
void GameManagerDuel<T>::HandleTryToRevive(std::function<void(bool)> answer) {
    if (this->_alreadyCompleted) {
        if (answer) answer(false);
        return;
    }
    // With no look to show there is no slowed prompt and no pause: the offer is made directly, or
    // refused when nobody listens.
    if (!this->Player || !MatchCharacters::LookOf(*this->Player)) {
        if (this->OnTryToRevive.HasSubscribers()) {
            this->OnTryToRevive.Invoke(answer);
        } else if (answer) {
            answer(false);
        }
        return;
    }
    // Paused before the prompt begins; RevivePrompt lifts this again when no offer can be made.
    this->PauseGame();
    this->StartRoutine(RevivePrompt(std::move(answer)));
}

// The prompt halves the game's pace for one second of game time (two real seconds) before the offer.
template <class T>
engine::Routine GameManagerDuel<T>::RevivePrompt(std::function<void(bool)> answer) {
    // The current scale is remembered and not taken to be 1, so a game running at 0.8 drops to 0.4
    // and comes back to 0.8.
    const float before = engine::Time::TimeScale();
    const float halved = before * 0.5f;
    engine::Time::SetTimeScale(halved);
    co_await engine::WaitForSeconds(1.0f);
    // Doubled back, unless something else (a cancel) has set the time scale meanwhile.
    if (engine::Time::TimeScale() == halved) engine::Time::SetTimeScale(before);
    // Nobody to offer a revive (or the match ended meanwhile): the fight goes on and the character
    // takes the lethal damage instead of waiting for ever.
    if (this->_alreadyCompleted || !this->OnTryToRevive.HasSubscribers()) {
        // Undoes the pause made in HandleTryToRevive before the refusal is passed on.
        this->ResumeGame();
        if (answer) answer(false);
        co_return;
    }
    // The game is not resumed on this path, because the offer is still open.
    this->OnTryToRevive.Invoke(std::move(answer));
}

template <class T>
void GameManagerDuel<T>::Complete(const T& record, bool win) {
    if (this->_alreadyCompleted) return;
    this->StopGame();
    // The base is named explicitly, since a plain call would come back to this override. The fade
    // starts after the result has been handed over.
    GameManagerWithCompletionData<T>::Complete(record, win);
    this->StartRoutine(AfterCompletion(true));
}

// Goes to the base's cancel and hands over no result record; a match that has already ended is
// left alone.
template <class T>
void GameManagerDuel<T>::CancelGame() {
    if (this->_alreadyCompleted) return;
    this->StopGame();
    GameManagerBase::CancelGame();
    this->StartRoutine(AfterCompletion(false));
}

// Both characters fade out (two seconds after a result, at once after a cancel) and their looks go.
template <class T>
engine::Routine GameManagerDuel<T>::AfterCompletion(bool wait) {
    if (wait) co_await engine::WaitForSeconds(2.0f);
    // Both references are read after the wait, and either may be empty, for instance when the
    // set-up was cancelled before anyone spawned.
    for (PlayerController* character : {this->Player.Get(), CurrentEnemy.Get()}) {
        if (character) MatchCharacters::DissolveOutAndRelease(*character);
    }
}

// The template's bodies live in this source file, so each record type needs its own instantiation
// here; a new kind of duel without one would fail to link.
template class GameManagerDuel<GameManagerBountyCompletionData>;
template class GameManagerDuel<GameManagerSurvivalCompletionData>;
