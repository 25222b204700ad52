/*
 * Checks camera shaking at two levels: CameraShake choosing an impulse source for a requested
 * force, and a listener moving its camera while an impulse runs. Shakes are requested through a
 * static call that goes to the single live CameraShake, so one must exist first.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "combat/CameraShake.h"
#include "platform/render/CameraImpulse.h"

using combattest::CombatTest;

TEST_F(CombatTest, CameraShakeFiresTheSourceOfItsForceAndAnUnknownForceTheLightOne) {
    auto* camera = engine::SceneObject::Create("Camera");
    auto* shake = camera->AddComponent<CameraShake>();
    auto* light = engine::SceneObject::Create("Light", camera)->AddComponent<engine::CameraImpulseSource>();
    shake->lightSource = light;  // strong and shoot left unset

    CameraShake::Shake(CameraShake::Force::Strong);
    CameraShake::Shake(CameraShake::Force::Shoot);
    // A known force whose source is unset does nothing; it does not fall back to the light source.
    EXPECT_EQ(engine::CameraImpulseListener::RunningCount(), 0);
    // The value 7 matches no named force, so the light source fires and one impulse runs.
    CameraShake::Shake(static_cast<CameraShake::Force>(7));
    EXPECT_EQ(engine::CameraImpulseListener::RunningCount(), 1);

    // A second CameraShake gives way: the first stays the instance and the newcomer is marked for
    // destruction.
    auto* second = engine::SceneObject::Create("Other Camera")->AddComponent<CameraShake>();
    EXPECT_EQ(CameraShake::Instance(), shake);
    EXPECT_TRUE(second->IsBeingDestroyed());
    Frames(30);  // the impulse dies out
    EXPECT_EQ(engine::CameraImpulseListener::RunningCount(), 0);
}

TEST_F(CombatTest, CameraListenerShakesItsCameraAndPutsItBack) {
    auto* camera = engine::SceneObject::Create("Camera");
    // A position away from the origin, so that a camera put back to zero would be noticed.
    camera->SetPosition({1, 2, -10});
    camera->AddComponent<engine::CameraImpulseListener>();
    auto* source = camera->AddComponent<engine::CameraImpulseSource>();
    source->amplitude = 0.5f;
    source->duration = 0.3f;
    source->GenerateImpulse();
    Frames(3);
    EXPECT_GT(glm::length(glm::vec2(camera->Position()) - glm::vec2(1, 2)), 0.0f);
    Frames(30);
    // Compared exactly: the shake must leave no drift behind, in depth either.
    EXPECT_EQ(camera->Position(), glm::vec3(1, 2, -10));
}
