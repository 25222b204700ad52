// 3D ray casts against boxes and spheres placed by their objects' full transforms (tilt and scale
// included), with distance limits and layer masks, and the camera's ray through a screen point.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/physics3d/BoxCollider3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/Rigidbody3D.h"
#include "platform/physics3d/SphereCollider3D.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using engine::Physics3D;
using engine::SceneObject;

// The helpers make one named object with one collider and return it, so a test can still tilt or
// scale it. A box's size is its full extent; a ball's radius is the value before the object's
// scale applies.
class Raycast3DTest : public testsupport::EngineTest {
protected:
    static SceneObject* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider3D>()->size = size;
        return o;
    }
    static SceneObject* Ball(const char* name, glm::vec3 at, float radius, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<engine::SphereCollider3D>()->radius = radius;
        return o;
    }
};

TEST_F(Raycast3DTest, RaysHitTheNearestShapeWithinDistanceAndMask) {
    Box("Box", {0, 0, 0}, {2, 2, 2});
    Ball("Ball", {5, 0, 0}, 1.0f, 8);
    Ball("Hidden", {10, 0, 0}, 1.0f, 2);  // "Ignore Raycast"
    // Turned 45 degrees about y, the box points an edge at the ray, 1.4142 in front of its centre.
    // At x = 0.5 the face is 1.4142 - 0.5 = 0.9142 in front, so a ray from z = -10 travels 9.0858
    // and meets a normal halfway between x and -z.
    SceneObject* tilted = Box("Tilted", {0, 5, 0}, {2, 2, 2});
    engine::Orientation3D::SetLocal(*tilted, engine::Orientation3D::FromEuler({0, 45, 0}));
    SceneObject* stretched = Ball("Stretched", {0, -5, 0}, 0.5f);
    stretched->SetLocalScale({2, 1, 1});  // the largest scale makes the radius 1

    constexpr float kInf = Physics3D::kInfinity;
    constexpr uint32_t kDefault = Physics3D::kDefaultRaycastLayers;
    const float r = 0.70710678f;
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        uint32_t mask;
        std::string hit;  // empty: nothing
        float distance;
        glm::vec3 normal;
    };
    // For the ball hit 0.6 off centre, the surface is sqrt(1 - 0.36) = 0.8 in front of the centre:
    // distance 9.2, normal (0, 0.6, -0.8). The distance limit is inclusive. A ray that starts
    // inside the box leaves it without a hit and goes on to the ball at x = 4, unlike the 2D
    // casts, which report the collider around the origin at distance 0.
    const Case cases[] = {
        {"box face on", {0, 0, -10}, {0, 0, 1}, kInf, kDefault, "Box", 9.0f, {0, 0, -1}},
        {"direction need not be unit", {0, 0, -10}, {0, 0, 3}, kInf, kDefault, "Box", 9.0f, {0, 0, -1}},
        {"past the box", {1.5f, 0, -10}, {0, 0, 1}, kInf, kDefault, "", 0, {}},
        {"ball off centre", {5, 0.6f, -10}, {0, 0, 1}, kInf, kDefault, "Ball", 9.2f, {0, 0.6f, -0.8f}},
        {"exactly far enough", {0, 0, -10}, {0, 0, 1}, 9.0f, kDefault, "Box", 9.0f, {0, 0, -1}},
        {"too short", {0, 0, -10}, {0, 0, 1}, 8.9f, kDefault, "", 0, {}},
        {"nearest of two", {-10, 0, 0}, {1, 0, 0}, kInf, kDefault, "Box", 9.0f, {-1, 0, 0}},
        {"mask without the box", {-10, 0, 0}, {1, 0, 0}, kInf, 1u << 8, "Ball", 14.0f, {-1, 0, 0}},
        {"mask without either", {-10, 0, 0}, {1, 0, 0}, 12.0f, 1u << 9, "", 0, {}},
        {"from inside the box", {0, 0, 0}, {1, 0, 0}, kInf, kDefault, "Ball", 4.0f, {-1, 0, 0}},
        {"ignore-raycast layer by default", {10, 0, -10}, {0, 0, 1}, kInf, kDefault, "", 0, {}},
        {"ignore-raycast layer asked for",
         {10, 0, -10},
         {0, 0, 1},
         kInf,
         Physics3D::kAllLayers,
         "Hidden",
         9.0f,
         {0, 0, -1}},
        {"tilted box", {0.5f, 5, -10}, {0, 0, 1}, kInf, kDefault, "Tilted", 9.0858f, {r, 0, -r}},
        {"scaled ball", {0, -5, -10}, {0, 0, 1}, kInf, kDefault, "Stretched", 9.0f, {0, 0, -1}},
        {"no direction", {0, 0, -10}, {0, 0, 0}, kInf, kDefault, "", 0, {}},
        {"backwards", {0, 0, -10}, {0, 0, -1}, kInf, kDefault, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RaycastHit3D hit = Physics3D::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        // A miss reads as an empty name, so one check covers both outcomes and a missing collider
        // is not asked for its owner.
        ASSERT_EQ(hit ? hit.collider->Owner().Name() : "", c.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // Reached for hits only; normalising the zero direction of one case would give NaN. Unit
        // length matters too: {0, 0, 3} must give a point 9 away, not 27.
        const glm::vec3 expected = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit.point - expected), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f);
    }
}

TEST_F(Raycast3DTest, DisabledCollidersAreMissedAndBodiesMoveAtTheStep) {
    SceneObject* box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    auto* collider = box->GetComponent<engine::BoxCollider3D>();
    collider->SetEnabled(false);
    EXPECT_FALSE(Physics3D::Raycast({0, 0, -5}, {0, 0, 1}));
    collider->SetEnabled(true);
    auto* body = box->AddComponent<engine::Rigidbody3D>();
    EXPECT_EQ(Physics3D::Raycast({0, 0, -5}, {0, 0, 1}).rigidbody.Get(), body);

    body->MovePosition({3, 0, 0});
    body->MoveRotation(engine::Orientation3D::FromEuler({0, 90, 0}));
    EXPECT_EQ(box->Position(), glm::vec3(0, 0, 0));  // not before the physics step
    Frames(2);                                       // the first fixed step falls in the second frame
    EXPECT_NEAR(glm::length(box->Position() - glm::vec3(3, 0, 0)), 0.0f, 1e-5f);
    // Forward starts as +z and a yaw of 90 degrees takes it to +x, so this also fixes the sign of
    // the rotation.
    EXPECT_NEAR(glm::length(engine::Orientation3D::Forward(*box) - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // The crate now spans x from 2.5 to 3.5. Its collider must have moved with it: the old ray
    // misses and one at x = 3 hits.
    EXPECT_FALSE(Physics3D::Raycast({0, 0, -5}, {0, 0, 1}));
    EXPECT_TRUE(Physics3D::Raycast({3, 0, -5}, {0, 0, 1}));
}

TEST_F(Raycast3DTest, CameraRayRunsAlongTheViewThroughTheScreenPoint) {
    engine::Screen::SetSize(1280, 720);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetPosition({1, 2, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;  // 72 pixels a unit
    struct Case {
        glm::vec2 screen;
        glm::vec3 origin;
    };
    // Screen points count from the bottom left. (0, 0) is 640 / 72 = 80 / 9 units left of the
    // centre and 360 / 72 = 5 below it, so y = 2 - 5 = -3; (712, 432) is 72 pixels right and up,
    // one unit each way.
    for (const Case& c : {Case{{640, 360}, {1, 2, -10}}, Case{{0, 0}, {1 - 80.0f / 9, -3, -10}},
                          Case{{712, 432}, {2, 3, -10}}}) {
        const engine::Ray ray = camera->ScreenPointToRay(c.screen);
        EXPECT_NEAR(glm::length(ray.origin - c.origin), 0.0f, 1e-4f);
        // Orthographic rays are parallel: the screen point shifts the origin and leaves the
        // direction alone.
        EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
    }
}

}  // namespace
