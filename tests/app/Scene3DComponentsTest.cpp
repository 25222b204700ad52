// The scene components that work in 3D: snapping onto the surface below, a body carried by a target,
// props hung on a rig's bones, billboards facing the camera, and per-sprite material copies.
#include <gtest/gtest.h>

#include <memory>

#include "GameMain.h"
#include "app/components/AttachRigidbodyToTransform.h"
#include "app/components/BoneTransformHelper.h"
#include "app/components/LookAtCamera.h"
#include "app/components/MaterialShaderChanger.h"
#include "app/components/Snap.h"
#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/physics3d/BoxCollider3D.h"
#include "platform/physics3d/Rigidbody3D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using engine::Orientation3D;
using engine::SceneObject;

// Helpers for setting components up before they start and for comparing points by their distance.
class Scene3DComponentsTest : public testsupport::EngineTest {
protected:
    // An inactive object, so that fields can be set before its components' creation hooks run.
    static SceneObject* Inactive(const char* name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        // Objects start out active, so this has to come before a component is added; the caller
        // sets the fields and then activates the object.
        o->SetActive(false);
        return o;
    }
    static void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
        EXPECT_NEAR(glm::length(a - b), 0.0f, tolerance) << a.x << " " << a.y << " " << a.z;
    }
};

TEST_F(Scene3DComponentsTest, SnapSetsTheObjectOnTheSurfaceBelowOnlyAfterItMoved) {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider3D>()->size = {10, 1, 10};  // top at y 0.5
    // A snapped object rests 0.07 above the surface, hence 0.57. From 8.5 the ray starts at 10.5
    // and just reaches the top at 0.5, while from 9 it ends at 1. From -2 it starts at 0, inside
    // the slab that spans -0.5 to 0.5.
    struct Case {
        float startY;
        float endY;
    };
    // The ray starts 2 above the object and reaches 10: up to 1.5 below the top it snaps up, from more
    // than 8 above it finds nothing, and a ray that starts inside the ground does not find it.
    for (const Case c :
         {Case{3.0f, 0.57f}, Case{-1.0f, 0.57f}, Case{8.5f, 0.57f}, Case{9.0f, 9.0f}, Case{-2.0f, -2.0f}}) {
        SCOPED_TRACE(c.startY);
        SceneObject* o = SceneObject::Create("Crate");
        o->SetPosition({1, c.startY, 0});
        auto* snap = o->AddComponent<Utilities::Snap>();
        Frames(1);
        ExpectNear(o->Position(), {1, c.endY, 0});
        // Holds where the object stood before the snap moved it, not where it ended up.
        if (c.endY != c.startY) ExpectNear(snap->LastRealPosition, {1, c.startY, 0});
        engine::Engine::Destroy(*o);
        Frames(1);
    }

    SceneObject* o = SceneObject::Create("Crate");
    o->SetPosition({1, 3, 0});
    o->AddComponent<Utilities::Snap>();
    Frames(1);
    ground->SetPosition({0, -2, 0});
    Frames(1);
    ExpectNear(o->Position(), {1, 0.57f, 0});  // not moved since it snapped: no new cast
    // A move, even a sideways one, triggers a new cast. The ground's top is now at -1.5, so the
    // crate lands at -1.5 + 0.07.
    o->SetPosition({2, 0.57f, 0});
    Frames(1);
    ExpectNear(o->Position(), {2, -1.43f, 0});
}

TEST_F(Scene3DComponentsTest, AttachedBodyFollowsItsTargetFromThePlacementItHadUnderItsParent) {
    for (bool removeParent : {false, true}) {
        SCOPED_TRACE(removeParent);
        // Both passes share one test body, so the objects of the first are cleared away here.
        engine::Engine::Reset();
        SceneObject* hand = SceneObject::Create("Hand");
        hand->SetPosition({2, 1, 0});
        hand->SetLocalRotation(90.0f);
        SceneObject* holder = SceneObject::Create("Holder");
        holder->SetPosition({-3, 0, 0});
        // Kept inactive until its fields are set, because removeParentOnStart is acted on as soon
        // as the object is activated.
        SceneObject* prop = Inactive("Prop", holder);
        prop->SetLocalPosition({1, 0, 0});
        // A tilt about the x axis cannot be expressed by the flat rotation in degrees, so a result
        // that dropped the 3D part would be noticed.
        const glm::quat tilt = Orientation3D::FromEuler({30, 0, 0});
        Orientation3D::SetLocal(*prop, tilt);
        auto* body = prop->AddComponent<engine::Rigidbody3D>();
        auto* attach = prop->AddComponent<Utilities::Physic::AttachRigidbodyToTransform>();
        attach->rb = body;
        attach->target = hand;
        attach->removeParentOnStart = removeParent;
        prop->SetActive(true);
        EXPECT_EQ(prop->Parent(), removeParent ? nullptr : holder);
        // The holder at x -3 plus the local 1 gives -2. Nothing has moved toward the hand yet.
        ExpectNear(prop->Position(), {-2, 0, 0});  // its world placement is kept either way

        // The placement relative to the hand is the local one the prop had under its holder, (1,
        // 0, 0), not its world position. When the parent is removed on start, it therefore has to
        // be read before detaching.
        Frames(2);
        ExpectNear(prop->Position(), {2, 2, 0});  // (1, 0) in the hand's space, turned by 90 degrees
        const glm::quat expected = Orientation3D::World(*hand) * tilt;
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped.
        EXPECT_LT(1.0f - std::abs(glm::dot(Orientation3D::World(*prop), expected)), 1e-6f);

        hand->SetPosition({5, 0, 0});
        hand->SetLocalRotation(0.0f);
        Frames(2);
        // The hand is no longer turned, so the same offset now adds along x: 5 + 1.
        ExpectNear(prop->Position(), {6, 0, 0});
        ExpectNear(Orientation3D::Forward(*prop), tilt * glm::vec3(0, 0, 1));
    }
}

TEST_F(Scene3DComponentsTest, PropHungOnABoneKeepsItsWorldPlacementAndMovesWithTheBone) {
    SceneObject* rig = SceneObject::Create("Rig");
    auto* animator = rig->AddComponent<engine::Animator>();
    SceneObject* hand = SceneObject::Create("Hand", rig);
    hand->SetLocalPosition({1, 2, 0});
    hand->SetLocalRotation(40.0f);
    // A scaled and turned bone makes plain reparenting visible: the prop would double in size and
    // turn by 40 degrees unless its local values make up for it.
    hand->SetLocalScale({2, 2, 1});
    // Bones are looked up through this mapping, so it has to be there before the helper is
    // activated.
    animator->SetBoneTransform(engine::HumanBodyBones::RightHand, hand);

    SceneObject* prop = Inactive("Prop");
    prop->SetPosition({3, 4, 0});
    prop->SetRotation(10.0f);
    auto* helper = prop->AddComponent<Utilities::BoneTransformHelper>();
    helper->bone = engine::HumanBodyBones::RightHand;
    helper->anim = animator;
    prop->SetActive(true);
    EXPECT_EQ(prop->Parent(), hand);
    ExpectNear(prop->Position(), {3, 4, 0});
    EXPECT_NEAR(prop->Rotation(), 10.0f, 1e-4f);
    EXPECT_NEAR(prop->LossyScale().x, 1.0f, 1e-5f);
    // Moving the rig carries the hand along and the prop with it, from x 3 to 4.
    rig->SetPosition({1, 0, 0});
    ExpectNear(prop->Position(), {4, 4, 0});

    // A bone the rig does not have leaves the object where it is.
    SceneObject* hat = Inactive("Hat");
    auto* onHead = hat->AddComponent<Utilities::BoneTransformHelper>();
    onHead->bone = engine::HumanBodyBones::Head;
    onHead->anim = animator;
    hat->SetActive(true);
    EXPECT_EQ(hat->Parent(), nullptr);
    // The log names the object and gives the bone by its number.
    EXPECT_TRUE(Logged("'Hat' has no bone 10"));
}

TEST_F(Scene3DComponentsTest, DuelistRigNamesItsHandsAndHead) {
    // Makes the game's templates known; Instantiate below looks one up by name.
    game::RegisterContent();
    SceneObject* character = engine::Templates::Instantiate("Player Character");
    auto* animator = character->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    SceneObject* head = animator->GetBoneTransform(engine::HumanBodyBones::Head);
    SceneObject* hand = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
    // Both are dereferenced below, so a missing bone has to end the test here.
    ASSERT_TRUE(head && hand);
    EXPECT_EQ(head->Name(), "Face");
    EXPECT_EQ(hand->Name(), "Front Arm Hand");
    // A bone the rig does not map gives nullptr.
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Jaw), nullptr);
}

TEST_F(Scene3DComponentsTest, BillboardTurnsToFaceTheWayTheCameraLooks) {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    // With the camera at (0, 0, -10), a sign at (3, 4, 0) lies in direction (3, 4, 10) from it.
    // Multiplier -1 turns the sign's forward that way, and 1 turns it back toward the camera.
    // Multiplier 0 gives the same direction as 1 would: from the origin, (0, 0, -1).
    struct Case {
        glm::vec3 at;
        int multiplier;
        glm::vec3 forward;
    };
    for (const Case c : {Case{{3, 4, 0}, -1, glm::normalize(glm::vec3(3, 4, 10))},
                         Case{{3, 4, 0}, 1, glm::normalize(glm::vec3(-3, -4, -10))},
                         Case{{0, 0, 0}, -1, {0, 0, 1}}, Case{{0, 0, 0}, 0, {0, 0, -1}}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.multiplier);
        SceneObject* o = Inactive("Sign");
        o->SetPosition(c.at);
        o->AddComponent<LookAtCamera>()->forwardMultiplier = c.multiplier;
        o->SetActive(true);
        Frames(1);
        ExpectNear(Orientation3D::Forward(*o), c.forward);
        ExpectNear(o->TransformPoint({0, 0, 1}) - o->Position(), c.forward);  // the world matrix agrees
        // The sign's own x axis stays horizontal, so it turns and pitches without rolling.
        EXPECT_NEAR((Orientation3D::World(*o) * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);  // level
        engine::Engine::Destroy(*o);
    }
    // Straight in front of the camera and facing its way: the identity, no tilt left behind.
    SceneObject* o = SceneObject::Create("Sign");
    // Leaves the multiplier at its default, which must then give forward (0, 0, 1), as -1 did at
    // this spot.
    o->AddComponent<LookAtCamera>();
    Frames(1);
    EXPECT_FALSE(o->Tilted());
    EXPECT_EQ(o->LocalRotation(), 0.0f);
}

TEST_F(Scene3DComponentsTest, MaterialShaderChangersWorkOnCopiesOfTheirOwn) {
    // Both changers receive these same two materials, so a write that reached a shared one would
    // show up on the other sprite.
    auto plain = std::make_shared<engine::Material>();
    auto glow = std::make_shared<engine::Material>();
    glow->shader = "Sprites/Glow";
    glow->SetFloat("_Glow", 1.0f);
    MaterialShaderChanger* changers[2];
    engine::ShapeRenderer* sprites[2];
    for (int i = 0; i < 2; ++i) {
        SceneObject* o = Inactive(i == 0 ? "A" : "B");
        sprites[i] = o->AddComponent<engine::ShapeRenderer>();
        // Marks the sprite's material from before the changer starts, so it can be recognised
        // later.
        sprites[i]->SetFloat("_Fade", 0.5f);
        changers[i] = o->AddComponent<MaterialShaderChanger>();
        changers[i]->sprite = sprites[i];
        changers[i]->mat1 = plain;
        changers[i]->mat2 = glow;
        o->SetActive(true);
    }
    auto& [a, b] = changers;
    // Activation has replaced the assigned pointer with one to a copy, and the two changers hold
    // different copies.
    EXPECT_NE(a->mat1, plain);
    EXPECT_NE(a->mat1, b->mat1);
    EXPECT_EQ(sprites[0]->GetMaterial(), a->mat1);
    EXPECT_EQ(a->mat->GetFloat("_Fade"), 0.5f);  // a copy of the sprite's own material before
    // The sprite now wears the copy of mat1, which has no _Fade, so the default comes back.
    EXPECT_EQ(sprites[0]->GetFloat("_Fade", 1.0f), 1.0f);

    // 1 selects mat2 and 0 selects mat1.
    a->SetShader(1);
    b->SetShader(1);
    EXPECT_EQ(sprites[0]->Shader(), "Sprites/Glow");
    // Written through the sprite, this lands in a's copy of mat2. The other sprite and the
    // original glow must still read 1.
    sprites[0]->SetFloat("_Glow", 0.2f);
    EXPECT_EQ(sprites[1]->GetFloat("_Glow"), 1.0f);
    EXPECT_EQ(glow->GetFloat("_Glow"), 1.0f);
    a->SetShader(0);
    EXPECT_EQ(sprites[0]->Shader(), engine::ShapeRenderer::kDefaultShader);
    // Going back to mat2 picks up the same copy again; one made anew from glow would read 1.
    a->SetShader(1);
    EXPECT_EQ(sprites[0]->GetFloat("_Glow"), 0.2f);  // the copy keeps its change
}

}  // namespace
