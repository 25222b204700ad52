/*
 * Moves a canister towards its target each frame and, on arrival, swaps it for smoke that a timed
 * routine ends through Finish. The end of the match takes the same way out early, while a canister
 * shot down goes without any smoke. EmitAfterReach belongs after Reuse, which clears the request
 * to emit.
 */
#include "combat/bosses/zevide/ZevideZerizuvivGas.h"

#include "app/audio/AudioMngr.h"
#include "combat/bosses/DetachedEffect.h"
#include "combat/bosses/PoolRelease.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using Utilities::Audio::AudioMngr;

namespace {
constexpr float kReachDistance = 0.1f;
}  // namespace

void ZevideZerizuvivGas::OnCreated() {
    Target::OnCreated();
    WatchMatchEnd();
}

// Once per match for a pooled cloud: a spent subscription is made again only for the next match.
void ZevideZerizuvivGas::WatchMatchEnd() {
    if (matchEnd_.Active()) return;
    matchEnd_ = MatchEndSubscription([this] {
        // An emitting cloud has a sound to fade and smoke to detach, which Finish does. A canister
        // still in flight has neither, so it is stopped and goes.
        if (emiting) {
            Finish();
        } else {
            Stop();
            Go();
        }
    });
}

void ZevideZerizuvivGas::Reuse() {
    Stop();
    emitAfterReach = false;
    reachedPosition = false;
    emiting = false;
    SetBaseHealth(BaseHealth);
    if (render) render->SetActive(true);
    if (engine::ParticleSystem* smoke = particles.Get()) {
        // Finish handed the smoke to DetachedEffect at the end of the last emission, so it is
        // called back before its leftover particles are cleared.
        DetachedEffect::Recall(*smoke);
        smoke->Clear();
    }
    WatchMatchEnd();
}

void ZevideZerizuvivGas::Go() {
    PoolRelease::Release(Owner());
}

void ZevideZerizuvivGas::EmitAfterReach(float seconds, glm::vec3 position) {
    targetPosition = position;
    emitTime = seconds;
    emitAfterReach = true;
}

void ZevideZerizuvivGas::Tick() {
    Fly();
}

void ZevideZerizuvivGas::Fly() {
    const glm::vec3 position = Owner().Position();
    const glm::vec3 toTarget = targetPosition - position;
    const float distance = glm::length(toTarget);
    if (distance > kReachDistance) {
        const float step = speed * engine::Time::DeltaTime();
        // The step is capped at the distance left so the canister cannot overshoot. At speed 5 a
        // frame of 0.1 s gives a step of 0.5; with 0.3 left it lands on the target itself, and the
        // next tick sees the arrival.
        Owner().SetPosition(step >= distance ? targetPosition : position + toTarget / distance * step);
        return;
    }
    // The canister stays within reach after arriving, so without this latch each later tick would
    // emit again.
    if (reachedPosition) return;
    reachedPosition = true;
    if (emitAfterReach) Emit(emitTime);
}

void ZevideZerizuvivGas::Emit(float seconds) {
    // The wait is rebuilt only when the duration changes. The starting value of -1 makes a first
    // emission of 3 seconds build its own.
    if (oldTime != seconds) {
        yieldTime = engine::WaitForSeconds(seconds);
        oldTime = seconds;
    }
    if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX)) {
        effects->Play(explodeClip);
        smokeSource = effects->Play(smokeClip);
    }
    emiting = true;
    playing = true;
    if (render) render->SetActive(false);
    if (particles) particles->Play();
    // An end still pending from an earlier emission would cut this one short.
    if (stopAfter.IsRunning()) StopRoutine(stopAfter);
    stopAfter = StartRoutine(EndOfEmission());
}

engine::Routine ZevideZerizuvivGas::EndOfEmission() {
    co_await yieldTime;
    Finish();
}

void ZevideZerizuvivGas::Finish() {
    if (smokeSource) {
        if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX))
            effects->FreeWithFade(smokeSource, smokeSource->playId, smokeFadeDuration);
        smokeSource.reset();
    }
    // Has to come before Go, so that the smoke already out does not leave with the cloud.
    DetachParticles();
    Stop();
    emiting = false;
    Go();
}

void ZevideZerizuvivGas::DetachParticles() {
    engine::ParticleSystem* smoke = particles.Get();
    if (!smoke) return;
    smoke->Stop();
    DetachedEffect::Release(*smoke);
}

void ZevideZerizuvivGas::Stop() {
    playing = false;
    if (stopAfter.IsRunning()) StopRoutine(stopAfter);
    stopAfter = {};
    if (particles) particles->Stop();
}

void ZevideZerizuvivGas::OnRemoved() {
    Stop();
    matchEnd_.Reset();
}

void ZevideZerizuvivGas::TakeDamage(uint64_t damage) {
    if (playing) return;
    Target::TakeDamage(damage);
}

// Shot down on its way: the canister goes before any smoke is out.
void ZevideZerizuvivGas::HandleDeath() {
    Stop();
    Go();
}
