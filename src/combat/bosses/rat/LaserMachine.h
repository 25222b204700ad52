#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "combat/Target.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

class HoveringModel;
class Platform;
class PlayerController;

// A laser machine the rat boss places: it hovers in, charges, then casts a beam that damages the first
// character it meets every frame (the whole part of its damage per second times the frame's time). It
// is a target: shot down (or killed by the match's end) it stops, falls and explodes where it lands.
// In defensive mode it rises from below and stretches a wall along its beam that stops shots. Machines
// come from the boss's pools: five seconds after its death a machine goes back to its pool, and each
// placement (Init, InitDefensiveMode) makes it new.
class LaserMachine : public Target {
public:
    class LaserMachineRenderer {
    public:
        Utilities::Audio::ClipInfo chargeSound, startSound, loopSound, explosionSFX;
        Utilities::Audio::AudioSourceRecord source, chargeSource;
        engine::Ref<engine::ShapeRenderer> lineRenderer;  // a polyline of two points
        float distance = 15.0f;
        float targetDistance = 0.0f;
        float currentDistance = 0.0f;
        engine::Ref<engine::SceneObject> hitVFX, startVFX;
        // Grows at the muzzle while the machine charges (shown from Shoot until the beam comes).
        engine::Ref<engine::SceneObject> chargeVFX;
        bool isShooting = false;
        engine::Ref<engine::SceneObject> model;
        engine::Ref<engine::ParticleSystem> explosion, m_smokeTrail;
        engine::Ref<engine::Rigidbody2D> rb;
        engine::Ref<engine::SceneObject> particlesContainer;
        engine::Ref<HoveringModel> hovering;
        LaserMachine* machine = nullptr;
        // The model as built: `model` is emptied when it explodes, this brings it back.
        engine::Ref<engine::SceneObject> builtModel;

        // The look of a new placement: the model back, nothing shown but the machine.
        void Setup(LaserMachine& owner);
        void Enable();
        void Disable();
        void UpdateRendererPosition(bool hit, glm::vec2 point);
        void Step();
        // The charge-up look: `progress` 0 to 1 while charging, below 0 when not charging.
        void ShowCharge(float progress);
        void HandleDeath();
        void HandleDestruction();
    };

    engine::Ref<engine::SceneObject> laserOrigin;
    LaserMachineRenderer renderer;
    float damagePerSecond = 20.0f;
    uint32_t laserLayers = 0;
    engine::Event<float> OnTimeDamagingPlayerStep;
    float secondsToStart = 1.5f;
    bool shooting = false;
    bool shootingTrigger = false;
    float timeToDamage = 0.5f;
    bool canDamage = false;
    engine::Event<PlayerController&, float> OnDealDamage;
    glm::vec3 startPosition{0.0f};
    bool defensiveMode = false;
    engine::Ref<engine::BoxCollider2D> defensiveCollider;
    glm::vec3 startDefensivePosition{0.0f};
    engine::Ref<PlayerController> player;
    engine::Ref<Platform> place;  // the platform an attack machine was placed for

    void OnCreated() override;
    void HandleDeath() override;
    void Tick() override;
    void OnContactBegin(const engine::Collision2D& collision) override;
    void OnRemoved() override;

    void Init(PlayerController& owner, uint64_t health, uint64_t damage);
    void InitDefensiveMode(PlayerController& owner, uint64_t health);
    void Shoot();
    void Stop();
    void CheckDamage();
    void HandleGameComplete(bool) { HandleGameCancel(); }
    void HandleGameCancel();
    // Stops the machine a second after the match ends (the win flag makes no difference).
    void StopLaserOnCompletion(bool won);

private:
    void Own(PlayerController& owner, uint64_t health);
    engine::Routine StartUp();
    engine::Routine DamageDelay();
    engine::Routine GoAfterDeath();
    engine::RoutineHandle startUp_, damageDelay_;
    float chargeStart_ = 0.0f;
    MatchEndSubscription matchEnd_;
    std::vector<engine::RaycastHit2D> hits_;  // reused by every cast
};
