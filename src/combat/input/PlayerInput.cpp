/*
 * Buffers the player's commands and carries them out once the character is able to. The input
 * handlers only note the time of a hop or shot, and its target; Tick tries each noted command
 * while its buffer window lasts and clears it when done. Automatic weapons bypass the buffer and
 * fire from the held finger's current position. Subscribing waits for the character's setup and
 * happens once.
 */
#include "combat/input/PlayerInput.h"

#include "combat/PlayerController.h"
#include "combat/input/GameInputManager.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Time.h"

namespace {
// Stands for no pending command: now minus minus infinity is plus infinity, which fits in no
// finite window.
constexpr float kNone = -std::numeric_limits<float>::infinity();
}

void PlayerInput::OnCreated() {
    if (!Player) Player = Owner().GetComponent<PlayerController>();
    if (!Player) return;
    // Holds a Ref instead of a bare pointer, as the setup may finish after this component is gone.
    Player->SubscribeToSetup([self = engine::Ref<PlayerInput>(this)] {
        if (self) self->HandlePlayerSetup();
    });
}

void PlayerInput::HandlePlayerSetup() {
    Player = Owner().GetComponent<PlayerController>();
    if (!Player) Player = Owner().AddComponent<PlayerController>();
    m_camera = engine::Camera::Main();
    GameInputManager* input = GameInputManager::Instance();
    // Setup can be reported again; without hasEvents every touch would then be handled twice.
    if (!input || hasEvents) return;
    // Tied to this component: a character gone mid-gesture receives nothing more.
    input->OnShoot.Subscribe(*this, [this](glm::vec2 p, float t) { HandleInputShoot(p, t); });
    input->OnUp.Subscribe(*this, [this](glm::vec2 p, float t) { HandleInputUp(p, t); });
    input->OnDown.Subscribe(*this, [this](glm::vec2 p, float t) { HandleInputDown(p, t); });
    hasEvents = true;
}

void PlayerInput::OnRemoved() {
    // The subscriptions are tied to this component and go with it.
    hasEvents = false;
}

void PlayerInput::HandleInputUp(glm::vec2, float time) {
    lastJumpTime = time;
}

void PlayerInput::HandleInputDown(glm::vec2, float time) {
    lastDownTime = time;
}

void PlayerInput::HandleInputShoot(glm::vec2 position, float time) {
    if (!CanShoot || !Player) return;
    WeaponBase* weapon = Player->Weapon();
    // Automatic weapons are served in Tick; noting the touch as well would add a buffered shot.
    if (weapon && weapon->InfoBase->isAutomatic) return;
    lastShootTime = time;
    // Converted at the touch, so a buffered shot keeps its aim in the world even if the camera
    // moves meanwhile.
    lastShootTarget = WorldPoint(position);
}

bool PlayerInput::IsPlaying() {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    // A scene without a match manager counts as playing.
    return !match || match->IsPlaying;
}

glm::vec2 PlayerInput::WorldPoint(glm::vec2 screen) const {
    engine::Camera* camera = m_camera ? m_camera.Get() : engine::Camera::Main();
    return camera ? glm::vec2(camera->ScreenToWorldPoint(screen)) : screen;
}

bool PlayerInput::ShootAtTarget() const {
    WeaponBase* weapon = Player->Weapon();
    engine::SceneObject* muzzle = Player->ShootPosition();
    if (!weapon || !muzzle) return false;
    const glm::vec2 d = lastShootTarget - glm::vec2(muzzle->Position());
    const float length = glm::length(d);
    // The direction starts at the muzzle's present position: from (1, 2) to a target at (4, 6) the
    // offset (3, 4) has length 5 and gives (0.6, 0.8). A target exactly on the muzzle has no
    // direction and fires nothing.
    return length > 0.0f && weapon->Shoot(d / length);
}

void PlayerInput::Tick() {
    // The character may be gone mid-gesture: stop without touching it.
    if (!Player || !Player->AlreadyInit()) return;
    const float now = engine::Time::ScaledTime();
    // With a window of 0.2 seconds, a press at 10.0 in the air still hops on landing at 10.15, but
    // not at 10.25. Clearing the time afterwards keeps one press to one hop.
    if (now - lastJumpTime <= m_bufferJumpTime && Player->OnGround() && IsPlaying()) {
        Player->Up();
        lastJumpTime = kNone;
    }
    // Tested anew after each command, because the character may be gone by the time it returns.
    if (!Player) return;
    if (now - lastDownTime <= m_bufferDownTime && Player->OnGround() && IsPlaying()) {
        Player->Down();
        lastDownTime = kNone;
    }
    if (!Player) return;
    // Cleared only when the shot went off, so a refused one is tried again each frame until the
    // window closes.
    if (now - lastShootTime <= m_bufferShootTime && IsPlaying() && ShootAtTarget()) lastShootTime = kNone;
    if (!Player) return;
    WeaponBase* weapon = Player->Weapon();
    GameInputManager* input = GameInputManager::Instance();
    // Runs every frame while the finger is in the shoot area, so the fire rate isn't limited here;
    // the result of the shot is ignored because the next frame tries again.
    if (weapon && weapon->InfoBase->isAutomatic && CanShoot && input && input->Shooting && IsPlaying()) {
        lastShootTarget = WorldPoint(input->ShootingPosition);
        ShootAtTarget();
    }
}
