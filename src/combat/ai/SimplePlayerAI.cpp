/*
 * Drives a character with timers and random draws instead of a behaviour tree. Setup copies the
 * tuning from the info and subscribes to fight start, ground change and death; LateTick then runs
 * movement and shooting while the match plays. A landing draws a new waiting time and may schedule
 * an early hop; otherwise the character moves once its time on the platform is up. PreparingToMove
 * and PreparingToShoot hold back the tick's own decisions while a delayed action is pending, so
 * whatever cancels the routines must also clear both flags.
 */
#include "combat/ai/SimplePlayerAI.h"

#include <cmath>

#include "app/ComponentExtensions.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// Without a match manager (a scene built in code) the brain always runs.
bool MatchPlaying() {
    const GameManagerBase* match = GameManagerBase::InstanceBase();
    return !match || match->IsPlaying;
}

}  // namespace

// The result is the threshold for the firing draws: with a confidence of 0.5 and an air multiplier
// of 0.5 it is 0.25 in the air. A missing Player counts as airborne.
float SimplePlayerAI::Confidence() const {
    const bool grounded = Player && Player->OnGround();
    return grounded ? _confidence : _confidence * _airConfidenceMultiplier;
}

// Spreads the delay by a relative error: 0.2 s with an error of 0.1 gives 0.18 to 0.22 s.
float SimplePlayerAI::CorrectedReaction() const {
    return _reactionTime + _reactionTime * engine::Random::Range(-error, error);
}

float SimplePlayerAI::CorrectedShootReaction() const {
    return _shootReactionTime + _shootReactionTime * engine::Random::Range(-error, error);
}

// Each call draws afresh, and ManageMovement calls it every tick, so the limit varies from tick to
// tick. With an agility of 0.5 and a WaitingTime of 2 s, the first term lies between 1 and 2 s.
float SimplePlayerAI::MaxTimeOnPlatform() const {
    return (1.0f - engine::Random::Range(0.0f, _agility)) * WaitingTime + CorrectedReaction();
}

void SimplePlayerAI::OnCreated() {
    if (!Player) Player = Owner().GetComponent<PlayerController>();
    _lastTimeOnPlatform = engine::Time::ScaledTime();
}

void SimplePlayerAI::Setup() {
    engine::Log::Info("setup");
    // Dropping the old subscriptions first lets Setup run again without handlers firing twice.
    Unsubscribe();
    if (GameManagerBase* match = GameManagerBase::InstanceBase()) {
        match_ = match;
        // OnGroundChange ignores landings while the match is not playing, so the fight start feeds
        // it the current collider. This has an effect only if IsPlaying is already set when the
        // event fires.
        fightStart_ = match->OnFightStart.Subscribe(*this, [this] {
            if (Player) OnGroundChange(Player->CurrentCollider());
        });
    }
    if (!Player) return;
    // The cast gives null for an info of another type; the tuning fields then keep their present
    // values.
    Info = std::dynamic_pointer_cast<PlayerAIInfoBase>(Player->InfoPtr());
    if (Info) {
        _agility = Info->_agility;
        _baseWaitTime = Info->_baseWaitTime;
        _waitTimeError = Info->_waitTimeError;
        _reactionTime = Info->_reactionTime;
        _confidence = Info->_confidence;
        _airConfidenceMultiplier = Info->_airConfidenceMultiplier;
        _accuracy = Info->_accuracy;
        _triggerTime = Info->_triggerTime;
        _shootAutoMinTime = Info->_shootAutoMinTime;
        _shootReactionTime = Info->_shootReactionTime;
        error = Info->error;
    }
    groundChange_ =
        Player->OnGroundChange.Subscribe(*this, [this](engine::Collider2D* c) { OnGroundChange(c); });
    death_ = Player->OnDeath.Subscribe(*this, [this] { StopTimedRoutines(); });
}

void SimplePlayerAI::LateTick() {
    // ManageMovement and ManageShooting dereference Player unchecked and rely on this test.
    if (!Player || !Player->AlreadyInit() || !MatchPlaying()) return;
    ManageMovement();
    ManageShooting();
}

void SimplePlayerAI::OnRemoved() {
    Unsubscribe();
    StopTimedRoutines();
}

// The engine ends the timed routines with the object too.
void SimplePlayerAI::OnDeactivated() {
    StopTimedRoutines();
}

// A cut-short hop or shot must not leave the brain waiting for it forever.
void SimplePlayerAI::StopTimedRoutines() {
    StopAllRoutines();
    PreparingToMove = false;
    PreparingToShoot = false;
}

void SimplePlayerAI::Unsubscribe() {
    // The handle belongs to the manager it was subscribed on, so the stored match_ is used rather
    // than the current instance.
    if (GameManagerBase* match = match_.Get()) match->OnFightStart.Unsubscribe(fightStart_);
    match_ = nullptr;
    if (PlayerController* player = Player.Get()) {
        player->OnGroundChange.Unsubscribe(groundChange_);
        player->OnDeath.Unsubscribe(death_);
    }
    fightStart_ = groundChange_ = death_ = {};
}

void SimplePlayerAI::OnGroundChange(engine::Collider2D* collider) {
    if (!MatchPlaying() || !collider) return;
    // A base of 2 s with an error of 0.1 gives 1.8 to 2.2 s; fabs keeps the time from going
    // negative when the error exceeds 1.
    WaitingTime =
        std::fabs(_baseWaitTime + engine::Random::Range(-_waitTimeError, _waitTimeError) * _baseWaitTime);
    _lastTimeOnPlatform = engine::Time::ScaledTime();
    // Agility is the chance of an early hop: at 0.5, about half of the landings schedule one.
    if (engine::Random::Value() > _agility) return;
    PreparingToMove = true;
    ComponentExtensions::ExecuteLater(
        *this,
        [this] {
            Move();
            PreparingToMove = false;
        },
        CorrectedReaction());
}

void SimplePlayerAI::ManageMovement() {
    if (!Player->OnGround() || PreparingToMove) return;
    // After Move the stored time is infinite, so the difference is minus infinity and the test
    // fails until OnGroundChange stores a real time.
    if (engine::Time::ScaledTime() - _lastTimeOnPlatform >= MaxTimeOnPlatform()) Move();
}

void SimplePlayerAI::Move() {
    // No further timed move until the next landing.
    _lastTimeOnPlatform = std::numeric_limits<float>::infinity();
    PlayerController* player = Player.Get();
    const PlatformManager* platforms = player ? player->Platforms() : nullptr;
    if (!platforms) return;
    const int index = platforms->GetPlatformId(player->CurrentCollider());
    // At either end only one direction is left; in between, the draw picks down or up with equal
    // chance.
    if (platforms->IsGround(index)) {
        player->Up();
    } else if (platforms->IsTop(index)) {
        player->Down();
    } else if (engine::Random::Value() < 0.5f) {
        player->Down();
    } else {
        player->Up();
    }
}

void SimplePlayerAI::ManageShooting() {
    const WeaponBase* weapon = Player->Weapon();
    if (!Target || PreparingToShoot || !weapon || weapon->Reloading) return;
    if (!Player->OnGround() && weapon->InfoBase->onlyOnGround) return;
    if (weapon->InfoBase->isAutomatic) {
        AutomaticFire();
    } else {
        SemiAutomaticFire();
    }
}

// A zero vector means there is nothing to aim at or from, and ShootAlong ignores it. With an
// accuracy of 0.5, the error is 0 to 2.5 units in x and -2.5 to 2.5 in y.
glm::vec2 SimplePlayerAI::Aim() const {
    const WeaponBase* weapon = Player ? Player->Weapon() : nullptr;
    const engine::SceneObject* muzzle = weapon ? weapon->ShootPosition() : nullptr;
    if (!muzzle || !Target) return glm::vec2(0.0f);
    const float miss = 1.0f - _accuracy;
    // Drawn one after the other: argument order would leave which draw is which to the compiler.
    const float ex = miss * engine::Random::Range(0.0f, 5.0f);
    const float ey = miss * engine::Random::Range(-5.0f, 5.0f);
    const glm::vec3 offset(ex, ey, 0.0f);
    const glm::vec3 toTarget = Target->Owner().Position() - muzzle->Position() + offset;
    if (glm::dot(toTarget, toTarget) <= 0.0f) return glm::vec2(0.0f);
    const glm::vec3 direction = glm::normalize(toTarget);
    return glm::vec2(direction.x, direction.y);
}

void SimplePlayerAI::ShootAlong(glm::vec2 direction) {
    WeaponBase* weapon = Player ? Player->Weapon() : nullptr;
    if (weapon && direction != glm::vec2(0.0f)) weapon->Shoot(direction);
}

void SimplePlayerAI::AutomaticFire() {
    // Fires on every tick while Shooting holds. The decision is redrawn only after
    // _shootAutoMinTime, and a new one takes effect on the next tick.
    if (Shooting && Target) ShootAlong(Aim());
    const float now = engine::Time::ScaledTime();
    if (now - _lastShootTime > _shootAutoMinTime) {
        _lastShootTime = now;
        Shooting = engine::Random::Value() <= Confidence();
    }
}

void SimplePlayerAI::SemiAutomaticFire() {
    const float now = engine::Time::ScaledTime();
    if (now - _lastShootTime <= _triggerTime) return;
    // The time is stored before the confidence draw, so a failed draw also costs a full
    // _triggerTime.
    _lastShootTime = now;
    if (Confidence() < engine::Random::Value()) return;
    // The direction is fixed now and captured by value, so the delayed shot does not follow a
    // target that moves during the reaction time.
    const glm::vec2 aim = Aim();
    PreparingToShoot = true;
    ComponentExtensions::ExecuteLater(
        *this,
        [this, aim] {
            ShootAlong(aim);
            PreparingToShoot = false;
        },
        CorrectedShootReaction());
}
