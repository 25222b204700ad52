// The optional 3D orientation of an object: split into the z angle (kept for 2D readers) and a tilt,
// composed through parents, kept by re-parenting, and the same one the world matrix uses.
#include <gtest/gtest.h>

#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Orientation3D;
using engine::SceneObject;

class Orientation3DTest : public testsupport::EngineTest {};

// Returns 0 for the same turn and 1 for turns half a circle apart. The dot product of two unit
// quaternions is the cosine of half the angle between them, so the 1e-6 limit used below lets
// through about 0.16 degrees.
float Apart(glm::quat a, glm::quat b) {
    return 1.0f - std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));  // q and -q are one turn
}

TEST_F(Orientation3DTest, EulerAnglesRoundTripAndATurnAboutZAloneIsNoTilt) {
    // Angles are in degrees. Different Euler triples can name one turn, so the round trip is
    // judged by the quaternion. Only x is also compared directly, and the cases keep it between
    // -20 and 80.
    for (const glm::vec3 euler : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 135), glm::vec3(30, 0, 0),
                                  glm::vec3(0, 100, 0), glm::vec3(-20, 45, 60), glm::vec3(80, -170, -30)}) {
        SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
        const glm::vec3 back = Orientation3D::ToEuler(Orientation3D::FromEuler(euler));
        EXPECT_LT(Apart(Orientation3D::FromEuler(back), Orientation3D::FromEuler(euler)), 1e-6f);
        EXPECT_NEAR(back.x, euler.x, 1e-3f);

        SceneObject* o = SceneObject::Create("O");
        Orientation3D::SetLocal(*o, Orientation3D::FromEuler(euler));
        EXPECT_LT(Apart(Orientation3D::Local(*o), Orientation3D::FromEuler(euler)), 1e-6f);
        // A turn of 135 about z alone must stay a plain 2D angle, so Tilted() has to be exactly
        // false there, not merely close to it.
        EXPECT_EQ(o->Tilted(), euler.x != 0 || euler.y != 0);
        if (!o->Tilted()) {
            EXPECT_NEAR(o->LocalRotation(), euler.z, 1e-3f);
        }
        // The world matrix turns points the same way.
        const glm::vec3 p(0.3f, -1.2f, 2.0f);
        // The object has no parent and was never moved or scaled, so TransformPoint is the turn
        // alone. The point lies on no axis, so a swapped axis or sign would show.
        EXPECT_NEAR(glm::length(o->TransformPoint(p) - Orientation3D::FromEuler(euler) * p), 0.0f, 1e-4f);
    }
}

TEST_F(Orientation3DTest, WorldOrientationComposesThroughParentsAndSurvivesReparenting) {
    SceneObject* tiltedParent = SceneObject::Create("Tilted");
    tiltedParent->SetPosition({1, 2, 3});
    Orientation3D::SetLocal(*tiltedParent, Orientation3D::FromEuler({0, 90, 0}));
    SceneObject* flatParent = SceneObject::Create("Flat");
    flatParent->SetLocalRotation(30.0f);
    SceneObject* child = SceneObject::Create("Child", flatParent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(15.0f);
    EXPECT_NEAR(child->Rotation(), 45.0f, 1e-4f);  // a 2D tree stays 2D
    EXPECT_FALSE(child->Tilted());

    // The wanted turn is given in world terms while the parent is turned by 30 about z, so
    // SetWorld has to take the parent's share out before storing the local part.
    const glm::quat wanted = Orientation3D::FromEuler({20, 40, 10});
    Orientation3D::SetWorld(*child, wanted);
    EXPECT_LT(Apart(Orientation3D::World(*child), wanted), 1e-6f);

    const glm::vec3 position = child->Position();
    // With true the child keeps its world placement, so its local position and orientation must be
    // worked out anew against a parent at (1, 2, 3) turned 90 about y.
    child->SetParent(tiltedParent, true);
    EXPECT_LT(Apart(Orientation3D::World(*child), wanted), 1e-6f);
    EXPECT_NEAR(glm::length(child->Position() - position), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Orientation3D::Forward(*child) - wanted * glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(Orientation3DTest, LookRotationPointsForwardWithUpKeptUpright) {
    struct Case {
        glm::vec3 forward;
        glm::vec3 up;  // of the result, when looking straight up or down (otherwise it stands upright)
    };
    // Apart from two, the forward vectors are not of unit length, so LookRotation has to normalize
    // them.
    const Case cases[] = {{{0, 0, 1}, {}},
                          {{0, 0, -1}, {}},
                          {{3, 4, 10}, {}},
                          {{0, 5, 0}, {0, 0, -1}},
                          {{0, -2, 0}, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << " " << c.forward.y << " " << c.forward.z);
        const glm::quat q = Orientation3D::LookRotation(c.forward);
        EXPECT_NEAR(glm::length(q * glm::vec3(0, 0, 1) - glm::normalize(c.forward)), 0.0f, 1e-5f);
        const glm::vec3 up = q * glm::vec3(0, 1, 0);
        // Looking straight up or down leaves no horizontal heading to stay level with. The
        // expected up is then that of pitching from +z: tipping forward to +y carries up to -z.
        if (c.forward.x != 0 || c.forward.z != 0) {
            EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);  // the right side stays level
            EXPECT_GT(up.y, 0.0f);
        } else {
            EXPECT_NEAR(glm::length(up - c.up), 0.0f, 1e-5f);
        }
    }
    // A zero vector has no direction and gives the identity instead of NaN; glm's constructor
    // takes w first.
    EXPECT_LT(Apart(Orientation3D::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)), 1e-6f);
}

TEST_F(Orientation3DTest, TiltedShapeIsDrawnAsTheViewSeesIt) {
    engine::Screen::SetSize(1280, 720);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the view's height in units: 720 / (2 * 5) = 72 pixels, so the 2 by 1 sign seen face on
    // covers 144 by 72.
    camera->orthographicSize = 5.0f;  // 72 pixels a unit
    SceneObject* sign = SceneObject::Create("Sign");
    auto* shape = sign->AddComponent<engine::ShapeRenderer>();
    shape->size = {2, 1};
    struct Case {
        glm::vec3 euler;
        float width, height;  // pixels
    };
    // A side turned away shrinks by the cosine: at 60 degrees 144 becomes 72, or 72 becomes 36.
    // Edge on, at 90, the width is 0 but the shape must still issue its one command.
    for (const Case c : {Case{{0, 0, 0}, 144, 72}, Case{{0, 60, 0}, 72, 72}, Case{{60, 0, 0}, 144, 36},
                         Case{{0, 90, 0}, 0, 72}}) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y);
        Orientation3D::SetLocal(*sign, Orientation3D::FromEuler(c.euler));
        engine::NullRenderer renderer;
        shape->Draw(renderer, *camera);
        ASSERT_EQ(renderer.Commands().size(), 1u);
        const auto& points = renderer.Commands()[0].points;
        // The extent is taken over all points, so the order of the corners does not matter.
        glm::vec2 lo = points[0], hi = points[0];
        for (glm::vec2 p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_NEAR(hi.x - lo.x, c.width, 0.01f);
        EXPECT_NEAR(hi.y - lo.y, c.height, 0.01f);
    }
}

}  // namespace
