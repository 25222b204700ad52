/*
 * Runs a character that stands on, and hops between, the platforms of one stack. Each physics step
 * probes below the feet and records the collider found. Up and Down look up that collider's
 * neighbour and start a hop, which Tick carries on frame by frame until it arrives. StartHop and
 * EndHop work as a pair, switching the body to kinematic and back to dynamic.
 */
#include "combat/PlayerController.h"

#include <algorithm>
#include <stdexcept>

#include "app/ComponentExtensions.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
bool MatchLetsDamageThrough() {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    return !match || match->IsPlaying;
}
}  // namespace

engine::SceneObject* PlayerController::ShootPosition() const {
    return weapon_ ? weapon_->ShootPosition() : nullptr;
}

Platform* PlayerController::CurrentPlatform() const {
    return m_platforms ? m_platforms->GetPlatform(CurrentCollider()) : nullptr;
}

bool PlayerController::IsOnPlatform() const {
    return m_platforms && m_platforms->GetPlatformId(CurrentCollider()) >= 0;
}

void PlayerController::Setup(std::shared_ptr<PlayerInfo> info, std::shared_ptr<WeaponInfoBase> weapon,
                             PlatformManager& platforms) {
    SetInfo(std::move(info));
    Setup(std::move(weapon), platforms);
}

void PlayerController::Setup(std::shared_ptr<WeaponInfoBase> weapon, PlatformManager& platforms) {
    // Health, speed and the weapon's values all come from the info: without one nothing is changed.
    if (!Info()) {
        throw std::invalid_argument("The character '" + Owner().Name() +
                                    "' can't be set up: it has no info asset");
    }
    m_platforms = &platforms;
    m_weaponInfo = weapon;
    platforms.Characters.emplace_back(this);
    if (Platform* bottom = platforms.Bottom()) Owner().SetPosition(GetPlatformPosition(*bottom));
    SetBaseHealth(Info()->health);
    weapon_ = weapon ? weapon->CreateWeapon(this) : nullptr;
    // Landing on any collider makes the stack's platforms solid; becoming airborne, reported as
    // null, changes nothing.
    OnGroundChange.Subscribe([this](engine::Collider2D* ground) {
        if (!ground || !m_platforms) return;
        for (auto& p : m_platforms->platforms) {
            if (p && p->collider) p->collider->SetIsTrigger(false);
        }
    });
    OnDeath.Subscribe([this] {
        if (!m_platforms) return;
        // Entries whose character no longer exists are swept out along with this one.
        std::erase_if(m_platforms->Characters,
                      [this](const engine::Ref<PlayerController>& c) { return !c || c.Get() == this; });
    });
    // Set before the event, so that a SubscribeToSetup call made by a listener runs at once
    // instead of waiting for an event already being raised.
    alreadyInit_ = true;
    OnSetup.Invoke();
}

void PlayerController::SubscribeToSetup(std::function<void()> action) {
    if (alreadyInit_) {
        action();
    } else {
        OnSetup.Subscribe(std::move(action));
    }
}

void PlayerController::SetWeapon(std::shared_ptr<WeaponBase> weapon) {
    // The local keeps the old weapon alive until the listeners return. The animation holds it only
    // weakly and still needs it to unsubscribe and to retire its model.
    std::shared_ptr<WeaponBase> old = std::move(weapon_);
    weapon_ = std::move(weapon);
    OnWeaponChange.Invoke(old.get(), weapon_.get());
}

glm::vec3 PlayerController::GetPlatformPosition(const Platform& platform) const {
    const glm::vec3 feet = m_onGroundTransform ? m_onGroundTransform->LocalPosition() : glm::vec3(0.0f);
    // With the surface at y 2 and the feet at local y -1, the origin goes to 2 + 1 + 0.1 = 3.1.
    return platform.Owner().Position() - feet + glm::vec3(0.0f, 0.1f, 0.0f);
}

void PlayerController::Up() {
    if (!onGround_ || !m_platforms) return;
    engine::Collider2D* ground = CurrentCollider();
    if (m_platforms->IsTop(ground)) return;
    Platform* next = m_platforms->NextPlatform(ground);
    if (!next || !next->Active() || !CanMove()) return;
    StartHop(*next);
    OnUp.Invoke();
}

void PlayerController::Down() {
    if (!onGround_ || !m_platforms) return;
    engine::Collider2D* ground = CurrentCollider();
    if (m_platforms->IsGround(ground)) return;
    // A ground outside the stack has id -1, which yields no platform below, so the call does
    // nothing.
    Platform* below = m_platforms->PreviousPlatform(ground);
    if (!below || !below->Active() || !CanMove()) return;
    StartHop(*below);
    OnDown.Invoke();
}

// While hopping the body is carried by the transform: kinematic, so gravity leaves it alone and the
// platforms it crosses do not push it back.
void PlayerController::StartHop(Platform& to) {
    movingTo_ = &to;
    // Computed once at the start, so a platform that moves during the hop is not followed.
    targetPosition_ = GetPlatformPosition(to);
    // Kept apart from movingTo_, which can become null by itself when the platform disappears; the
    // body must still be made dynamic then.
    hopping_ = true;
    if (auto* body = Owner().GetComponent<engine::Rigidbody2D>()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0.0f, 0.0f});
    }
}

void PlayerController::EndHop() {
    movingTo_ = nullptr;
    // Lets EndHop be called without a hop, as on removal, and leaves the body untouched in that
    // case.
    if (!hopping_) return;
    hopping_ = false;
    if (auto* body = Owner().GetComponent<engine::Rigidbody2D>()) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0.0f, 0.0f});
    }
}

void PlayerController::TakeDamage(uint64_t damage) {
    if (MatchLetsDamageThrough()) Target::TakeDamage(damage);
}

void PlayerController::TakeCharacterDamage(uint64_t damage) {
    // The qualified name bypasses virtual dispatch; a plain call would land in the revive
    // variant's override, which calls this method, and recurse.
    PlayerController::TakeDamage(damage);
}

void PlayerController::HandleDeath() {
    // Outlasts the routine: if switching the object off ends the wait, OnActivated sees the flag
    // and starts the 0.2 s afresh.
    removing_ = true;
    if (removal_.IsRunning()) return;
    removal_ = StartRoutine(ComponentExtensions::Later([this] { engine::Engine::Destroy(this); }, 0.2f));
}

void PlayerController::OnActivated() {
    if (weapon_) weapon_->ResumeReload();
    if (removing_ && !removal_.IsRunning()) HandleDeath();
}

void PlayerController::OnRemoved() {
    EndHop();
}

void PlayerController::PhysicsTick() {
    const glm::vec2 feet =
        m_onGroundTransform ? glm::vec2(m_onGroundTransform->Position()) : glm::vec2(Owner().Position());
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(feet, {0.0f, -1.0f}, m_groundDistance, m_groundLayer);
    if (hit && hit.collider->IsTrigger()) hit = {};  // a trigger is no ground
    engine::Collider2D* previous = currentCollider_.Get();
    onGround_ = static_cast<bool>(hit);
    currentCollider_ = hit.collider;
    // Raised only on a change, and after both fields are updated, so listeners already read the
    // new ground.
    if (currentCollider_.Get() != previous) OnGroundChange.Invoke(currentCollider_.Get());
}

void PlayerController::Tick() {
    // Comes before the hop code, which returns early while the character stands still.
    if (weapon_) weapon_->Update();
    if (!movingTo_) {
        if (hopping_) EndHop();  // the platform went away under the hop
        return;
    }
    const glm::vec3 position = Owner().Position();
    const glm::vec3 toTarget = targetPosition_ - position;
    const float distance = glm::length(toTarget);
    const float step = engine::Time::DeltaTime() * (Info() ? Info()->movementSpeed : 0.0f);
    // At speed 5 and a frame of 0.02 s the step is 0.1, so a distance of 0.25 shrinks to 0.15,
    // then 0.05, then the target itself. The comparison prevents overshooting and also a division
    // by zero at distance 0.
    const glm::vec3 next = distance <= step ? targetPosition_ : position + toTarget / distance * step;
    Owner().SetPosition(next);
    if (glm::length(targetPosition_ - next) <= 0.01f) {
        Owner().SetPosition(targetPosition_);
        EndHop();
    }
}
