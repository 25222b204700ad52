#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/LimbSolver2D.h"
#include "support/EngineTest.h"

using engine::SceneObject;

namespace {

using LimbSolver = testsupport::EngineTest;

// An arm hung off a shoulder on a body, reaching for a target that hangs off the body beside it
// (as a character's hands reach for its weapon).
struct Arm {
    SceneObject* body;
    SceneObject* shoulder;
    SceneObject* upper;
    SceneObject* lower;
    SceneObject* hand;
    SceneObject* target;
    engine::LimbSolver2D* solver;

    Arm() {
        body = SceneObject::Create("Body");
        shoulder = SceneObject::Create("Shoulder", body);
        shoulder->SetLocalPosition({0.0f, 1.0f, 0.0f});
        upper = SceneObject::Create("Upper", shoulder);
        lower = SceneObject::Create("Lower", upper);
        lower->SetLocalPosition({0.5f, 0.0f, 0.0f});
        hand = SceneObject::Create("Hand", lower);
        hand->SetLocalPosition({0.5f, 0.0f, 0.0f});
        SceneObject* holder = SceneObject::Create("Solver", body);
        solver = holder->AddComponent<engine::LimbSolver2D>();
        solver->upper = upper;
        solver->lower = lower;
        solver->effector = hand;
        target = SceneObject::Create("Target", holder);
        target->SetLocalPosition({0.6f, 1.4f, 0.0f});
    }
    float Miss() const { return glm::length(glm::vec2(hand->Position() - target->Position())); }
};

// The hand reaches the target, and a settled arm is left alone: another frame moves nothing.
TEST_F(LimbSolver, ReachesTheTargetThenKeepsTheSettledPose) {
    Arm arm;
    Frames(2);
    EXPECT_LT(arm.Miss(), 1e-4f);
    const float upper = arm.upper->LocalRotation(), lower = arm.lower->LocalRotation();
    const uint64_t clock = SceneObject::TransformClock();
    Frames(3);
    EXPECT_EQ(SceneObject::TransformClock(), clock);
    EXPECT_EQ(arm.upper->LocalRotation(), upper);
    EXPECT_EQ(arm.lower->LocalRotation(), lower);
}

// Whatever moves the target or the bones since the last solve makes the arm reach again.
TEST_F(LimbSolver, ReachesAgainAfterAnyChangeOfTargetOrBones) {
    const std::pair<std::string, std::function<void(Arm&)>> changes[] = {
        {"target moved",
         [](Arm& a) {
             a.target->SetLocalPosition({-0.3f, 1.7f, 0.0f});
         }},
        {"target's parent turned", [](Arm& a) { a.target->Parent()->SetLocalRotation(20.0f); }},
        {"shoulder moved",
         [](Arm& a) {
             a.shoulder->SetLocalPosition({0.2f, 0.8f, 0.0f});
         }},
        {"shoulder turned", [](Arm& a) { a.shoulder->SetLocalRotation(-35.0f); }},
        {"elbow bent by hand", [](Arm& a) { a.lower->SetLocalRotation(a.lower->LocalRotation() + 40.0f); }},
        {"hand moved along the bone",
         [](Arm& a) {
             a.hand->SetLocalPosition({0.4f, 0.0f, 0.0f});
         }},
        {"target's parent scaled",
         [](Arm& a) {
             a.target->Parent()->SetLocalScale({0.8f, 0.9f, 1.0f});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Arm arm;
        Frames(2);
        change(arm);
        ASSERT_GT(arm.Miss(), 1e-3f);
        Frames(1);
        EXPECT_LT(arm.Miss(), 1e-4f);
        engine::Engine::Destroy(arm.body);
        Frames(1);
    }
}

// A weight brought back after the arm was let go solves at once, even where nothing moved meanwhile.
TEST_F(LimbSolver, ReachesAgainWhenItsWeightReturns) {
    Arm arm;
    arm.solver->weight = 0.0f;
    Frames(2);
    EXPECT_GT(arm.Miss(), 1e-3f);
    arm.solver->weight = 1.0f;
    Frames(1);
    EXPECT_LT(arm.Miss(), 1e-4f);
}

}  // namespace
