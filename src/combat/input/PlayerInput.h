#pragma once
#include <limits>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

class PlayerController;

// The player's hands on the character: each command of the match's input waits up to 0.2 s (scaled
// time) until the character can carry it out, so a hop asked for just before landing still happens.
// A touch aims at its point and fires; automatic weapons fire while the followed finger stays in the
// shoot area.
class PlayerInput : public engine::Component {
public:
    engine::Ref<PlayerController> Player;
    float m_bufferJumpTime = 0.2f;
    float m_bufferDownTime = 0.2f;
    float m_bufferShootTime = 0.2f;
    engine::Ref<engine::Camera> m_camera;
    float lastJumpTime = -std::numeric_limits<float>::infinity();
    float lastDownTime = -std::numeric_limits<float>::infinity();
    float lastShootTime = -std::numeric_limits<float>::infinity();
    glm::vec2 lastShootTarget{0.0f};
    bool hasEvents = false;
    // Cleared by the match's tutorials until their shooting step.
    bool CanShoot = true;

    void HandlePlayerSetup();
    void HandleInputUp(glm::vec2 position, float time);
    void HandleInputDown(glm::vec2 position, float time);
    void HandleInputShoot(glm::vec2 position, float time);
    // No match, or the match is playing.
    static bool IsPlaying();

    void OnCreated() override;
    void Tick() override;
    void OnRemoved() override;

private:
    glm::vec2 WorldPoint(glm::vec2 screen) const;
    bool ShootAtTarget() const;
};
