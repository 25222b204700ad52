/*
 * Drives a laser machine from placement to its return to the pool. Tick slides it to
 * startPosition, eases the beam and reacts to changes of the shooting flag: Shoot starts StartUp,
 * which shows the beam and starts DamageDelay, which sets canDamage so that CheckDamage casts on
 * the following ticks. Stop breaks that chain at any stage. Death stops the beam, lets the body
 * fall and starts the wait for release. The same object is placed again later, so Own has to undo
 * what the last use and its death changed.
 */
#include "combat/bosses/rat/LaserMachine.h"

#include <algorithm>
#include <cmath>

#include "app/Helper.h"
#include "app/RoutineExtensions.h"
#include "app/audio/AudioMngr.h"
#include "app/components/HoveringModel.h"
#include "combat/CameraShake.h"
#include "combat/Damage.h"
#include "combat/PlayerController.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bosses/DetachedEffect.h"
#include "combat/bosses/PoolRelease.h"
#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"

using Utilities::Audio::AudioMngr;

namespace {
constexpr float kSettleDistance = 0.1f;
constexpr float kSlideSpeed = 8.0f;
constexpr float kSlideIn = 10.0f;
constexpr float kBeamLength = 100.0f;

AudioMngr::Audio* Effects() {
    return AudioMngr::TryPlayer(AudioMngr::Type::SFX);
}
void Free(Utilities::Audio::AudioSourceRecord& source) {
    if (source) BossSfx::Free(source);
    // Emptied so that a second call finds nothing to free: Enable frees the charge sound and
    // Disable tries it again.
    source.reset();
}
bool IsBullet(const engine::SceneObject& object) {
    // The second test catches a bullet's untagged child collider through its parent.
    return object.CompareTag("Bullet") || object.GetComponentInParent<BulletSuperBase>() != nullptr;
}
}  // namespace

// ---- the look ------------------------------------------------------------------------------------------

void LaserMachine::LaserMachineRenderer::Setup(LaserMachine& owner) {
    machine = &owner;
    if (!builtModel) builtModel = model;
    model = builtModel;
    if (model) model->SetActive(true);
    if (HoveringModel* hover = hovering.Get()) hover->SetEnabled(true);
    if (particlesContainer) particlesContainer->SetActive(true);
    if (engine::ParticleSystem* smoke = m_smokeTrail.Get()) {
        smoke->Stop();
        smoke->Clear();
    }
    // HandleDestruction released this effect from the machine, so it is called back before the
    // next use.
    if (engine::ParticleSystem* boom = explosion.Get()) DetachedEffect::Recall(*boom);
    isShooting = false;
    targetDistance = currentDistance = 0.0f;
    if (startVFX) startVFX->SetActive(false);
    if (hitVFX) hitVFX->SetActive(false);
    if (chargeVFX) chargeVFX->SetActive(false);
    if (AudioMngr::Audio* effects = chargeSound.clip ? Effects() : nullptr)
        chargeSource = effects->Play(chargeSound);
    if (lineRenderer) lineRenderer->Owner().SetActive(false);
    if (engine::Rigidbody2D* body = rb.Get()) {
        // HandleDeath made the body dynamic; it is fixed in place again and loses the speed and
        // spin of its fall.
        body->SetBodyType(engine::RigidbodyType2D::Static);
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void LaserMachine::LaserMachineRenderer::Enable() {
    isShooting = true;
    if (lineRenderer) lineRenderer->Owner().SetActive(true);
    Free(chargeSource);
    if (startVFX) startVFX->SetActive(true);
    targetDistance = distance;
    BossSfx::Play(startSound);
    if (AudioMngr::Audio* effects = loopSound.clip ? Effects() : nullptr) source = effects->Play(loopSound);
}

void LaserMachine::LaserMachineRenderer::Disable() {
    isShooting = false;
    if (startVFX) startVFX->SetActive(false);
    Free(source);
    Free(chargeSource);
    targetDistance = 0.0f;
}

void LaserMachine::LaserMachineRenderer::UpdateRendererPosition(bool hit, glm::vec2 point) {
    if (!hit) {
        if (hitVFX) hitVFX->SetActive(false);
        targetDistance = distance;
        return;
    }
    if (hitVFX) {
        hitVFX->SetActive(true);
        hitVFX->SetPosition({point, 0.0f});
    }
    const float d = lineRenderer ? glm::distance(point, glm::vec2(lineRenderer->Owner().Position())) : 0.0f;
    // Setting both values leaves Step no gap to ease, so the beam's end jumps to the hit at once.
    targetDistance = currentDistance = -d;
}

void LaserMachine::LaserMachineRenderer::Step() {
    // Closes 5 * dt of the gap each frame: at 0.02 seconds a tenth, so a beam retracting from 15
    // is at 13.5 after one step. The cap keeps frames longer than 0.2 seconds from overshooting.
    const float t = std::min(1.0f, 5.0f * engine::Time::DeltaTime());
    currentDistance += (targetDistance - currentDistance) * t;
    engine::ShapeRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (line->points.size() < 2) line->points.resize(2, glm::vec2(0.0f));
    line->points[1] = {currentDistance, 0.0f};
    // A retracted beam is hidden until the next start shows it.
    if (!isShooting && std::abs(currentDistance) < 0.01f) line->Owner().SetActive(false);
}

void LaserMachine::LaserMachineRenderer::ShowCharge(float progress) {
    engine::SceneObject* charge = chargeVFX.Get();
    if (!charge) return;
    const bool charging = progress >= 0.0f && !isShooting;
    // Tick calls this every frame, so the object is switched only when its state has to change.
    if (charge->ActiveSelf() != charging) charge->SetActive(charging);
    if (charging) {
        // Grows from 0.2 to full size; half-way through the charge the scale is 0.6.
        const float s = 0.2f + 0.8f * std::min(progress, 1.0f);
        charge->SetLocalScale({s, s, 1.0f});
    }
}

void LaserMachine::LaserMachineRenderer::HandleDeath() {
    if (engine::Rigidbody2D* body = rb.Get()) {
        // Must come before the impulses, because a static body does not respond to them.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0.2f);
        const glm::vec2 against =
            particlesContainer ? -glm::vec2(particlesContainer->Right()) : glm::vec2(-1.0f, 0.0f);
        // Multiplying by the mass cancels it out of the impulse, so a light and a heavy machine
        // are both knocked back at 0.5 units per second.
        body->AddForce(against * 0.5f * body->Mass(), engine::ForceMode2D::Impulse);
        body->AddTorque(0.01f * body->Mass(), engine::ForceMode2D::Impulse);
    }
    if (particlesContainer) particlesContainer->SetActive(false);
    if (lineRenderer) lineRenderer->Owner().SetActive(false);
    if (HoveringModel* hover = hovering.Get()) hover->SetEnabled(false);
    if (m_smokeTrail) m_smokeTrail->Play();
}

void LaserMachine::LaserMachineRenderer::HandleDestruction() {
    if (engine::ParticleSystem* boom = explosion.Get()) {
        DetachedEffect::Release(*boom);
        boom->Play();
    }
    BossSfx::Play(explosionSFX);
    CameraShake::Shake(CameraShake::Force::Strong);
    if (model) model->SetActive(false);
    // The empty model also marks the explosion as done, which OnContactBegin checks.
    model = engine::Ref<engine::SceneObject>();
    if (m_smokeTrail) m_smokeTrail->Stop();
}

// ---- the machine ---------------------------------------------------------------------------------------

void LaserMachine::OnCreated() {
    Target::OnCreated();
    hits_.reserve(8);
    if (!defensiveMode || !defensiveCollider) return;
    startDefensivePosition = defensiveCollider->Owner().LocalPosition();
    if (engine::SceneObject* wall = defensiveCollider->Owner().Parent()) {
        // Taken out of the machine so that its slide and fall do not carry the wall along. It
        // stays hidden until CheckDamage has laid it along the beam.
        wall->SetParent(nullptr, true);
        wall->SetActive(false);
    }
}

void LaserMachine::Own(PlayerController& owner, uint64_t startHealth) {
    player = &owner;
    Stop();
    // Cleared together, because Tick treats a difference between the two as a command to shoot or
    // stop.
    shooting = shootingTrigger = false;
    Owner().SetRotation(0.0f);
    renderer.Setup(*this);
    Utilities::Helper::SetLayerRecursively(Owner(), owner.Owner().Layer());
    SetBaseHealth(startHealth);
    // The end of the match kills the machine: it stops and falls. A pooled machine keeps its
    // subscription from one placement to the next within a match.
    if (!matchEnd_.Active()) matchEnd_ = MatchEndSubscription([this] { HandleGameCancel(); });
}

void LaserMachine::Init(PlayerController& owner, uint64_t startHealth, uint64_t damage) {
    Own(owner, startHealth);
    // The machine's current position becomes its goal, so the caller must place it before Init. It
    // then starts 10 units to the side and, at 8 units per second, needs about 1.25 seconds to
    // arrive.
    startPosition = Owner().Position();
    Owner().SetPosition(startPosition + glm::vec3(kSlideIn, 0.0f, 0.0f));
    damagePerSecond = static_cast<float>(damage);
}

// Unlike Init, this sets neither startPosition nor the damage. Tick moves a living machine toward
// whatever startPosition holds, so the placer has to set it.
void LaserMachine::InitDefensiveMode(PlayerController& owner, uint64_t startHealth) {
    Own(owner, startHealth);
}

void LaserMachine::Tick() {
    const glm::vec3 position = Owner().Position();
    const float away = glm::distance(position, startPosition);
    // A dead machine is left to fall instead of being pulled back to its place. The settle
    // distance also keeps the division by away below from meeting zero.
    if (health > 0 && away > kSettleDistance) {
        const float step = kSlideSpeed * engine::Time::DeltaTime();
        // A step that would pass the goal lands on it instead.
        Owner().SetPosition(step >= away ? startPosition
                                         : position + (startPosition - position) / away * step);
    }
    renderer.Step();
    // With a start-up of 1.5 seconds, 0.75 seconds in gives 0.5. The check on secondsToStart
    // avoids a division by zero, and -1 hides the charge.
    renderer.ShowCharge(startUp_.IsRunning() && secondsToStart > 0.0f
                            ? (engine::Time::ScaledTime() - chargeStart_) / secondsToStart
                            : -1.0f);
    if (canDamage) CheckDamage();
    // shootingTrigger holds the value last acted on, so setting shooting leads to one Shoot or
    // Stop on a tick, not one per frame.
    if (shooting != shootingTrigger) {
        if (shooting) {
            Shoot();
        } else {
            Stop();
        }
        shootingTrigger = shooting;
    }
}

void LaserMachine::Shoot() {
    // A call during the charge is ignored, so it cannot start the wait over.
    if (startUp_.IsRunning()) return;
    chargeStart_ = engine::Time::ScaledTime();
    startUp_ = StartRoutine(StartUp());
}

engine::Routine LaserMachine::StartUp() {
    co_await engine::WaitForSeconds(secondsToStart);
    renderer.Enable();
    // Shoot can be called again once the charge is over, while an earlier delay still waits; only
    // one may be left to set canDamage.
    if (damageDelay_.IsRunning()) StopRoutine(damageDelay_);
    damageDelay_ = StartRoutine(DamageDelay());
}

engine::Routine LaserMachine::DamageDelay() {
    // The beam shows before it hurts: with the default times it appears 1.5 seconds after Shoot
    // and starts to damage 0.5 seconds later. The defensive wall waits for this too, as
    // CheckDamage raises it.
    co_await engine::WaitForSeconds(timeToDamage);
    damageDelay_ = {};
    canDamage = true;
}

void LaserMachine::CheckDamage() {
    engine::SceneObject* origin = laserOrigin.Get();
    if (!origin) return;
    const glm::vec2 from(origin->Position());
    const glm::vec2 along(origin->Right());
    engine::Physics2D::RaycastAll(from, along, kBeamLength, laserLayers, hits_);
    // The first hit that is not skipped wins, so the loop counts on RaycastAll listing the nearest
    // first.
    const engine::RaycastHit2D* hit = nullptr;
    for (const engine::RaycastHit2D& h : hits_) {
        // Machines let the beam through; so do bullets crossing it.
        if (!h.collider || h.collider->Owner().CompareTag("Laser") || IsBullet(h.collider->Owner())) continue;
        hit = &h;
        break;
    }
    if (!hit) {
        renderer.UpdateRendererPosition(false, {});
        return;
    }
    if (defensiveMode && defensiveCollider) {
        // The wall lies along the beam, from the origin to what the beam hits.
        const float d = glm::distance(from, hit->point);
        engine::SceneObject& wall = defensiveCollider->Owner();
        // The wall is one unit longer than the beam and centred on its middle: from x = 0 to a hit
        // at x = 6, it gets a scale of 7 and stands at x = 3.
        wall.SetLocalScale({1.0f + d, 1.0f, 1.0f});
        wall.SetRotation(origin->Rotation());
        wall.SetPosition({from + along * (d * 0.5f), 0.0f});
        // Shown once it stands along the beam.
        if (engine::SceneObject* holder = wall.Parent(); holder && !holder->ActiveSelf())
            holder->SetActive(true);
    }
    renderer.UpdateRendererPosition(true, hit->point);
    if (PlayerController* character = hit->collider->Owner().GetComponentInParent<PlayerController>()) {
        const float dt = engine::Time::DeltaTime();
        // Listeners get the fractional amount while the character loses whole points: 130 per
        // second over 0.02 seconds reports 2.6 and takes 2.
        OnDealDamage.Invoke(*character, damagePerSecond * dt);
        character->TakeDamage(TruncateDamage(static_cast<double>(damagePerSecond) * static_cast<double>(dt)));
        OnTimeDamagingPlayerStep.Invoke(dt);
    }
}

void LaserMachine::Stop() {
    // Both waits are ended here, or one could switch the beam or its damage back on after the
    // stop.
    if (startUp_.IsRunning()) StopRoutine(startUp_);
    if (damageDelay_.IsRunning()) StopRoutine(damageDelay_);
    startUp_ = {};
    damageDelay_ = {};
    renderer.Disable();
    canDamage = false;
    if (defensiveMode && defensiveCollider)
        if (engine::SceneObject* wall = defensiveCollider->Owner().Parent()) wall->SetActive(false);
}

void LaserMachine::StopLaserOnCompletion(bool) {
    RoutineExtensions::WaitASecond(*this, [this] { Stop(); });
}

void LaserMachine::HandleDeath() {
    Stop();
    // The machine still ticks while it falls; with the flags equal, Tick finds no change to act
    // on.
    shooting = shootingTrigger = false;
    renderer.HandleDeath();
    // A defensive machine explodes at the moment of death, while an attack machine waits for
    // OnContactBegin.
    if (defensiveMode) renderer.HandleDestruction();
    StartRoutine(GoAfterDeath());
}

engine::Routine LaserMachine::GoAfterDeath() {
    co_await RoutineExtensions::delay5Seconds;
    PoolRelease::Release(Owner());
}

void LaserMachine::OnContactBegin(const engine::Collision2D& collision) {
    // Contacts count only for a dead machine that still has its model, so it explodes once however
    // often it bounces.
    if (health > 0 || !collision.collider || !renderer.model) return;
    // A bullet touching the falling machine is not a landing.
    if (IsBullet(collision.collider->Owner())) return;
    renderer.HandleDestruction();
}

void LaserMachine::HandleGameCancel() {
    // Dropping the subscription lets Own make a new one at the next placement.
    matchEnd_.Reset();
    // One point more than the health left is enough to kill; a machine already dead is skipped so
    // that its death does not run twice.
    if (health > 0) TakeDamage(health + 1);
}

void LaserMachine::OnRemoved() {
    matchEnd_.Reset();
    Stop();
    // The wall was moved out of the machine at creation: it goes with it.
    if (defensiveMode && defensiveCollider)
        if (engine::SceneObject* wall = defensiveCollider->Owner().Parent()) engine::Engine::Destroy(wall);
}
