#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

class BulletImpactEffectPool;

// The burst left where a bullet touched something; goes back to its pool when its particles are done.
class BulletImpactEffect : public engine::Component {
public:
    std::shared_ptr<BulletImpactEffectPool> pool;
    // The effect's particles; the ones on the same object when none are given.
    engine::Ref<engine::ParticleSystem> particle;

    void OnCreated() override;
    // The local scale the effect's template gave it.
    glm::vec3 TemplateScale() const { return templateScale_; }
    // Leaves the bullet and plays at the contact, its right axis into the surface.
    void Impact(glm::vec2 position, glm::vec2 normal);
    void OnParticlesStopped();
    void Tick() override;

private:
    bool playing_ = false;
    glm::vec3 templateScale_{1.0f};
};
