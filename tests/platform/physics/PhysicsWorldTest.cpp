/*
 * Checks the physics world through small scenes: contact and overlap reports, which pairs collide,
 * how bodies move, and how changes to objects reach the simulation. A typical test places objects,
 * attaches Recorder components, advances time with Frames and compares positions and logged
 * entries with expected values. Frames and physics steps differ in length: six frames carry five
 * steps of 0.02 s, so 90 frames are about 1.5 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/CapsuleCollider2D.h"

using namespace engine;
using physicstest::PhysicsTest;
using physicstest::Recorder;

TEST_F(PhysicsTest, FallingBodyRestsAndBothSidesHearTheContactOnceWithPointAndFacingNormals) {
    SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<Recorder>();
    Rigidbody2D* box = DynamicBox("Box", {0, 2}, {1, 1});
    auto* boxLog = box->Owner().AddComponent<Recorder>();

    Frames(120);

    EXPECT_NEAR(box->Owner().Position().y, 1.0f, 0.02f);  // resting on the ground's top at 0.5
    EXPECT_NEAR(box->Velocity().y, 0.0f, 0.01f);
    ASSERT_EQ(boxLog->Count("contact+"), 1);
    ASSERT_EQ(groundLog->Count("contact+"), 1);
    const auto& seenByBox = boxLog->entries.front();
    const auto& seenByGround = groundLog->entries.front();
    EXPECT_EQ(seenByBox.other, "Ground");
    EXPECT_EQ(seenByGround.other, "Box");
    EXPECT_NEAR(seenByBox.point.y, 0.5f, 0.05f);
    // Each side's normal points away from the other collider, towards itself.
    EXPECT_NEAR(seenByBox.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(seenByGround.normal.y, -1.0f, 1e-4f);
    // Delivered after the step: the transform already shows where the step left the body.
    EXPECT_LT(seenByBox.ownPosition.y, 2.0f);
}

TEST_F(PhysicsTest, TriggerReportsOverlapBeginAndEndToBothSidesAndStopsNothing) {
    SceneObject* zone = StaticBox("Zone", {0, 0}, {4, 1});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    auto* ball = SceneObject::Create("Ball");
    ball->SetPosition({0, 2, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* ballLog = ball->AddComponent<Recorder>();

    // The zone spans y from -0.5 to 0.5 and the ball's radius is 0.25, so the overlap begins with
    // the ball's centre near 0.75 and ends near -0.75. Free fall covers about 11 units in 1.5 s,
    // enough to pass both.
    Frames(90);

    EXPECT_LT(ball->Position().y, -1.0f);  // fell through
    EXPECT_EQ(zoneLog->Count("overlap+"), 1);
    EXPECT_EQ(zoneLog->Count("overlap-"), 1);
    EXPECT_EQ(ballLog->Count("overlap+"), 1);
    EXPECT_EQ(ballLog->Count("overlap-"), 1);
    // One trigger in the pair is enough: the ball's own collider is not a trigger, yet it gets no
    // contact.
    EXPECT_EQ(ballLog->Count("contact+"), 0);
}

// Which pairs touch: the layer matrix, then collision groups on top of it.
TEST_F(PhysicsTest, LayerMatrixAndCollisionGroupsDecideWhetherABodyLands) {
    struct Case {
        const char* name;
        bool ignoreLayers;
        int groundGroup, boxGroup;
        bool lands;
    };
    // A shared non-zero group settles the pair by its sign, negative for never and positive for
    // always, whatever the matrix says. Otherwise, as with 0 and 0 or -1 and -2, the matrix
    // decides.
    const Case cases[] = {
        {"layers touch", false, 0, 0, true},
        {"layers ignored", true, 0, 0, false},
        {"shared negative group", false, -1, -1, false},
        {"shared positive group beats the matrix", true, 2, 2, true},
        {"different groups follow the matrix", false, -1, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Physics2D::ResetLayerCollisions();
        Physics2D::IgnoreLayerCollision(8, 9, c.ignoreLayers);
        SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
        ground->SetLayer(8);
        ground->GetComponent<BoxCollider2D>()->SetCollisionGroup(c.groundGroup);
        Rigidbody2D* box = DynamicBox("Box", {0, 2}, {1, 1});
        box->Owner().SetLayer(9);
        box->Owner().GetComponent<BoxCollider2D>()->SetCollisionGroup(c.boxGroup);
        Frames(90);
        EXPECT_EQ(box->Owner().Position().y > 0.9f, c.lands);
        // Set as (8, 9) but asked as (9, 8), because the matrix has to be symmetric.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(9, 8), c.ignoreLayers);
    }
}

TEST_F(PhysicsTest, LayerChangedAfterCreationIsTakenIntoAccount) {
    Physics2D::IgnoreLayerCollision(8, 9);
    SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
    ground->SetLayer(8);
    Rigidbody2D* box = DynamicBox("Box", {0, 2}, {1, 1});
    // Five frames are under 0.1 s, in which the box drops less than 0.1 from y = 2, so its layer
    // changes well before it could touch the ground.
    Frames(5);                 // built on the default layer, which touches the ground
    box->Owner().SetLayer(9);  // a bullet takes its shooter's layer after it was spawned
    Frames(90);
    EXPECT_LT(box->Owner().Position().y, 0.0f);
}

TEST_F(PhysicsTest, ImpulseVelocityGravityScaleAndAngularVelocity) {
    auto* o = SceneObject::Create("Shot");
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    rb->SetMass(2.0f);
    rb->SetGravityScale(0.0f);
    // The impulse acts at once with the mass set so far, so SetMass has to come first: 10 / 2 = 5,
    // before any step has run.
    rb->AddForce({10, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 5.0f, 1e-5f);  // impulse / mass
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    // Calling Simulate directly gives exactly 50 steps: one second at 5 units per second is 5
    // units, and at 90 degrees per second a quarter turn. Gravity and angular drag are switched
    // off above because either would change these results.
    for (int i = 0; i < 50; ++i)
        Physics2D::Simulate(0.02f);  // one second
    EXPECT_NEAR(o->Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(o->Position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(o->Rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(rb->AngularVelocity(), 90.0f, 1.0f);
}

TEST_F(PhysicsTest, ImpulseRightAfterReactivationMovesTheBodyByItsOwnMass) {
    Rigidbody2D* rb = DynamicBox("Shot", {0, 0}, {0.2f, 0.2f});
    rb->SetMass(2.0f);
    Frames(2);                     // its collider is built on the body
    rb->Owner().SetActive(false);  // back in a pool
    rb->Owner().SetActive(true);   // taken again and fired before any step
    // The impulse must use the body's set mass although no step has run since reactivation: 10 / 2
    // = 5, where a mass of 1 would give 10.
    rb->AddForce({10, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 5.0f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(rb->Mass(), 2.0f, 1e-6f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D* rb = DynamicBox("Box", {0, 0}, {1, 1});
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({1, 0});
    Frames(6);
    rb->Owner().SetPosition({20, 5, 0});
    Frames(6);  // 5 more steps of 0.02 s at 1 unit per second
    // 20 + 5 * 0.02 * 1 = 20.1. The tolerance is smaller than the 0.02 covered in one step, so a
    // step more or fewer would fail.
    EXPECT_NEAR(rb->Owner().Position().x, 20.1f, 1e-3f);
    EXPECT_NEAR(rb->Owner().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, SwitchedOffBodyStandsStillIsMissedByQueriesAndKeepsItsVelocity) {
    Rigidbody2D* rb = DynamicBox("Box", {0, 0}, {1, 1});
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({2, 0});
    rb->SetSimulated(false);
    Frames(30);
    EXPECT_EQ(rb->Owner().Position().x, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    rb->SetSimulated(true);
    // No frame has run since the body was switched on, so the query has to find it at once.
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).collider->Owner().Name(), "Box");
    Frames(6);
    EXPECT_GT(rb->Owner().Position().x, 0.1f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodePassesThroughStaticColliders) {
    StaticBox("Floor", {0, 0}, {10, 0.4f});
    Rigidbody2D* rb = DynamicBox("Body", {0, 2}, {0.5f, 1});
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    for (int i = 0; i < 40; ++i) {
        // Forty moves of 0.1 take the body from y = 2 to -2, through a floor spanning -0.2 to 0.2.
        // Running a frame after each move gives physics the chance to react along the way, not
        // just at the end.
        rb->Owner().SetPosition(rb->Owner().Position() - glm::vec3(0, 0.1f, 0));
        Frames(1);
    }
    EXPECT_NEAR(rb->Owner().Position().y, -2.0f, 1e-4f);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(rb->Mass(), 1.0f, 1e-6f);  // the given mass survives the switch back
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsBodyAndBothObjectsHearItsContacts) {
    StaticBox("Ground", {0, 0}, {10, 1});
    auto* root = SceneObject::Create("Character");
    root->SetPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    // Keeps the capsule upright; if it tipped over, the resting height checked below would change.
    rb->SetFreezeRotation(true);
    auto* rootLog = root->AddComponent<Recorder>();
    auto* feet = SceneObject::Create("Feet", root);
    feet->SetLocalPosition({0, -1, 0});
    feet->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 1.0f});
    auto* feetLog = feet->AddComponent<Recorder>();

    Frames(120);

    EXPECT_NEAR(root->Position().y, 2.0f, 0.03f);  // capsule bottom at 0.5, its centre 1 below the root
    EXPECT_EQ(rootLog->Count("contact+"), 1);
    EXPECT_EQ(feetLog->Count("contact+"), 1);
    EXPECT_EQ(feet->GetComponent<Collider2D>()->AttachedRigidbody(), rb);
}

TEST_F(PhysicsTest, ContactsAfterTheReceiverWentInactiveInTheSameDeliveryAreDropped) {
    // The boxes leave a gap from x = -0.1 to 0.1, and the ball, 0.8 wide and centred on it, meets
    // both corners at the same moment. Two contacts begin together and the first switches the ball
    // off, so a count of 2 would mean the second was still delivered.
    StaticBox("Left", {-0.6f, 0}, {1, 1});
    StaticBox("Right", {0.6f, 0}, {1, 1});
    auto* ball = SceneObject::Create("Ball");
    ball->SetPosition({0, 2, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* log = ball->AddComponent<Recorder>();
    log->deactivateOnContact = true;  // a bullet going back to its pool
    Frames(90);
    EXPECT_EQ(log->Count("contact+"), 1);
}

TEST_F(PhysicsTest, DestroyedBodyAndCollidersLeaveTheWorld) {
    Rigidbody2D* rb = DynamicBox("Box", {0, 0}, {1, 1});
    SceneObject* wall = StaticBox("Wall", {3, 0}, {1, 1});
    Frames(1);
    Engine::Destroy(&rb->Owner());
    Engine::Destroy(wall);
    Frames(2);
    // The ray along y = 0 would cross both objects, the box from x = -0.5 and the wall from x =
    // 2.5, so a single miss shows that both are gone.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

// A collider that pushes no bodies (a bullet) is heard hitting a dynamic body without moving it, while
// static colliders still stop it.
TEST_F(PhysicsTest, ColliderThatPushesNoBodiesReportsItsHitsButMovesNoDynamicBody) {
    struct Case {
        const char* name;
        bool pushes;
        bool dynamicTarget;
        bool targetMoves, ballPasses;
    };
    const Case cases[] = {
        {"pushing ball shoves a body", true, true, true, false},
        {"sparing ball leaves the body where it is", false, true, false, true},
        {"sparing ball is still stopped by a wall", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Physics2D::ResetLayerCollisions();
        Physics2D::SetGravity({0.0f, 0.0f});
        SceneObject* target = c.dynamicTarget ? &DynamicBox("Target", {3, 0}, {1, 2})->Owner()
                                              : StaticBox("Target", {3, 0}, {1, 2});
        if (c.dynamicTarget) target->GetComponent<Rigidbody2D>()->SetMass(80.0f);
        auto* targetLog = target->AddComponent<Recorder>();
        auto* ball = SceneObject::Create("Ball");
        auto* body = ball->AddComponent<Rigidbody2D>();
        // At 60 units per second the ball covers 1.2 units in a step of 0.02 s, more than the
        // target's width of 1, so without this it could jump across without touching.
        body->SetContinuousCollision(true);
        auto* collider = ball->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.08f);
        collider->SetPushesBodies(c.pushes);
        auto* ballLog = ball->AddComponent<Recorder>();
        Frames(1);
        body->SetVelocity({60.0f, 0.0f});

        Frames(20);

        EXPECT_EQ(ballLog->Count("contact+"), 1);
        EXPECT_EQ(targetLog->Count("contact+"), 1);
        ASSERT_FALSE(ballLog->entries.empty());
        EXPECT_NEAR(ballLog->entries.front().point.x, 2.5f, 0.05f);  // the target's near face
        EXPECT_EQ(std::abs(target->Position().x - 3.0f) > 0.01f, c.targetMoves);
        EXPECT_EQ(ball->Position().x > 3.5f, c.ballPasses);
    }
}
