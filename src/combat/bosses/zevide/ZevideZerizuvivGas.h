#pragma once
#include <glm/glm.hpp>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "combat/Target.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleSystem.h"

// A thrown gas: a canister that flies to its target (and can be shot down on the way), then bursts
// into a smoke cloud that emits for a while and cannot be damaged. When the emission ends the smoke
// already out drifts off on its own and the cloud goes; the end of the match ends it at once. Clouds
// come from the thrower's pool: a cloud that goes returns to it, and Reuse makes it new for a throw.
class ZevideZerizuvivGas : public Target {
public:
    float emitTime = 0.0f;
    bool emitAfterReach = false;
    bool reachedPosition = false;
    glm::vec3 targetPosition{7.26f, 0.0f, 0.0f};
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::SceneObject> render;  // the flying canister
    float speed = 5.0f;
    float smokeFadeDuration = 2.0f;
    Utilities::Audio::ClipInfo explodeClip;
    Utilities::Audio::ClipInfo smokeClip;
    bool playing = false;  // emitting smoke: no damage is taken then
    engine::RoutineHandle stopAfter;
    engine::Wait yieldTime;
    float oldTime = -1.0f;
    bool emiting = false;
    Utilities::Audio::AudioSourceRecord smokeSource;

    void OnCreated() override;
    void HandleDeath() override;
    void TakeDamage(uint64_t damage) override;
    void Tick() override;
    virtual void Emit(float seconds);
    void OnRemoved() override;

    // As built, for the next throw of a pooled cloud.
    virtual void Reuse();
    void EmitAfterReach(float seconds, glm::vec3 position);
    void SetTargetPosition(glm::vec3 position) { targetPosition = position; }
    void Stop();

protected:
    // The base step of every frame: the flight and, on arrival, the emission.
    void Fly();

private:
    engine::Routine EndOfEmission();
    // The end of the emission, now: the smoke left drifts off, the cloud goes.
    void Finish();
    void DetachParticles();
    // The cloud goes: back to its pool or destroyed.
    void Go();
    void WatchMatchEnd();
    MatchEndSubscription matchEnd_;
};
