#pragma once
#include <glm/glm.hpp>

#include "app/audio/ClipInfo.h"
#include "combat/weapons/RecoilData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GlueTurretController;

// The turret's look: it slides between its hidden and shown places in 1 / showSpeed seconds, and its
// cannon squashes on each shot and springs back.
class GlueTurretRenderer : public engine::Component {
public:
    glm::vec3 shownPosition{3.62f, 4.119f, 0.0f};
    glm::vec3 hiddenPosition{16.02f, 4.119f, 0.0f};
    engine::Ref<GlueTurretController> glueTurretController;
    engine::Ref<engine::SceneObject> pivot;  // the cannon, whose scale recoils
    RecoilData recoil;
    float recoilMultiplier = 1.0f;
    float showSpeed = 2.0f;
    glm::vec2 currentPosition{1.0f};
    glm::vec2 defaultPosition{1.0f};
    glm::vec2 offsetPosition{0.0f};
    Utilities::Audio::ClipInfo shootSFX;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 startPosition{0.0f};
    float startTime = 0.0f;
    bool showing = false;

    void Show();
    void Hide();
    void OnCreated() override;
    void LateTick() override;

private:
    void Slide(glm::vec3 to, bool show);
    void Kick();
};
