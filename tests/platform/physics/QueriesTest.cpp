/*
 * Builds small scenes whose answers can be worked out by hand and checks 2D ray casts, overlap
 * queries and collider bounds against them. Boxes are centred on their position and given by full
 * width and height, so one of width 1 at x = 2 starts at 1.5. Several tests query right after
 * placing or moving things, with no frame run, so the queries themselves must pick up the new
 * state. The last test needs no scene and checks the arithmetic of Bounds alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/core/Scene.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/CapsuleCollider2D.h"

using namespace engine;
using physicstest::PhysicsTest;

TEST_F(PhysicsTest, RaycastGivesTheFirstHitAndRaycastAllEveryHitNearestFirst) {
    // Not created in order of distance, so returning colliders in creation order can't pass.
    StaticBox("Far", {6, 0}, {1, 1});
    StaticBox("Near", {2, 0}, {1, 1});
    SceneObject* trigger = StaticBox("Trigger", {4, 0}, {1, 1});
    trigger->GetComponent<BoxCollider2D>()->SetIsTrigger(true);

    // Distance is in world units, not multiples of the direction: the near face is at 2 - 0.5 =
    // 1.5, where a count of direction lengths would give 0.75.
    const RaycastHit2D first = Physics2D::Raycast({0, 0}, {2, 0});  // the direction need not be unit
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->Owner().Name(), "Near");
    EXPECT_NEAR(first.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(first.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);

    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->Owner().Name(), "Near");
    EXPECT_EQ(all[1].collider->Owner().Name(), "Trigger");  // triggers are hit too
    EXPECT_EQ(all[2].collider->Owner().Name(), "Far");
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));  // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));        // no direction
}

TEST_F(PhysicsTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
    // The platform spans y from -0.25 to 0.25. The first ray runs from 0.1 to -0.15 and crosses no
    // face, so only the rule for starting inside can give a hit.
    StaticBox("Platform", {0, 0}, {4, 0.5f});
    StaticBox("Below", {0, -3}, {4, 0.5f});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0.1f}, {0, -1}, 0.25f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Owner().Name(), "Platform");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_NEAR(hit.point.y, 0.1f, 1e-6f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-6f);  // facing back along the ray

    const auto all = Physics2D::RaycastAll({0, 0.1f}, {0, -1}, 10.0f, Physics2D::kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->Owner().Name(), "Platform");
    EXPECT_EQ(all[1].collider->Owner().Name(), "Below");
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayerMaskAndSeeMovedTransforms) {
    SceneObject* a = StaticBox("A", {2, 0}, {1, 1});
    a->SetLayer(2);  // "Ignore Raycast": out of the default mask
    StaticBox("B", {5, 0}, {1, 1});
    // A is nearer, 1.5 against 4.5, so getting B shows that a collider outside the mask can't hide
    // one behind it.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->Owner().Name(), "B");
    EXPECT_EQ(
        Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Of(2)).collider->Owner().Name(),
        "A");
    a->SetPosition({2, 10, 0});  // moved from code, no step since
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Of(2)));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 10}, Physics2D::kAllLayers), a->GetComponent<Collider2D>());
}

// Casts through Box2D's tree (a body that moves keeps them off the platform lists): each meets only the
// colliders of its layers, a wall outside the mask blocks nothing, and a capsule's fixtures count once.
TEST_F(PhysicsTest, CastsThroughTheTreeMeetOnlyTheirLayers) {
    // No frame runs here, so the dynamic Enemy can't fall before the casts. Front faces lie at x =
    // 1.5, 3.5 and 5.5, which gives the order expected below.
    StaticBox("Wall", {2, 0}, {1, 2});
    DynamicBox("Enemy", {4, 0}, {1, 2})->Owner().SetLayer(9);
    auto* capsule = SceneObject::Create("Capsule");
    capsule->SetPosition({6, 0, 0});
    capsule->SetLayer(9);
    // Radius 0.5 leaves a middle part for y from -1 to 1 and caps centred at y = -1 and 1. The ray
    // at y = 0.75 passes through the middle part and the upper cap, which starts at 0.5, so one
    // hit per fixture would list Capsule twice.
    capsule->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});  // the ray crosses two of its fixtures

    struct Case {
        uint32_t mask;
        std::vector<std::string> names;  // nearest first; the first one is Raycast's answer
    };
    const Case cases[] = {
        {LayerMask::Of(0), {"Wall"}},
        {LayerMask::Of(9), {"Enemy", "Capsule"}},
        {LayerMask::Of(0) | LayerMask::Of(9), {"Wall", "Enemy", "Capsule"}},
        {LayerMask::Of(5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : Physics2D::RaycastAll({0, 0.75f}, {1, 0}, 20.0f, c.mask))
            names.push_back(hit.collider->Owner().Name());
        EXPECT_EQ(names, c.names);
        // The same ray and mask again: the single cast must agree with the head of the full list,
        // or miss where the list is empty.
        const RaycastHit2D first = Physics2D::Raycast({0, 0.75f}, {1, 0}, 20.0f, c.mask);
        if (c.names.empty()) {
            EXPECT_FALSE(first);
        } else {
            ASSERT_TRUE(first);
            EXPECT_EQ(first.collider->Owner().Name(), c.names.front());
        }
    }
}

// Casts for the ground against a layer of platforms that never move, as characters make them every step:
// each cast sees every change made to that layer since the one before.
TEST_F(PhysicsTest, RepeatedGroundCastsSeeEveryChangeOfTheirLayer) {
    constexpr int kPlatforms = 6;
    // Each function changes the scene and returns the name the next cast should hit, or nullptr
    // for a miss.
    const std::pair<const char*, std::function<const char*(SceneObject&)>> changes[] = {
        {"nothing", [](SceneObject&) { return "Platform"; }},
        {"moved away",
         [](SceneObject& p) {
             p.SetPosition({0, 10, 0});
             return nullptr;
         }},
        {"moved up to the feet",
         [](SceneObject& p) {
             // The top rises to 0.45 + 0.25 = 0.7, still below the ray's start at 1, so the hit
             // comes 0.3 down instead of 0.75.
             p.SetPosition({0, 0.45f, 0});
             return "Platform";
         }},
        {"destroyed",
         [](SceneObject& p) {
             Engine::Destroy(&p);
             return nullptr;
         }},
        {"switched off",
         [](SceneObject& p) {
             p.SetActive(false);
             return nullptr;
         }},
        {"moved to another layer",
         [](SceneObject& p) {
             p.SetLayer(0);
             return nullptr;
         }},
        {"another one nearer",
         [](SceneObject&) {
             StaticBox("Nearer", {0, 0.8f}, {4, 0.2f})->SetLayer(kPlatforms);
             return "Nearer";
         }},
        {"given a body of its own",
         [](SceneObject& p) {
             // Kinematic, so gravity doesn't pull the platform away during the frame that follows.
             p.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
             return "Platform";
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        SceneObject* platform = StaticBox("Platform", {0, 0}, {4, 0.5f});
        platform->SetLayer(kPlatforms);
        StaticBox("Wall", {0, 0.6f}, {4, 0.1f});  // in the way, on another layer
        const uint32_t mask = LayerMask::Of(kPlatforms);
        // This cast before the change is essential: anything remembered from it would show up as a
        // stale answer in the cast after.
        ASSERT_EQ(Physics2D::Raycast({0.1f, 1.0f}, {0, -1}, 1.0f, mask).collider->Owner().Name(), "Platform");
        const char* expected = change(*platform);
        Frames(1);
        const RaycastHit2D hit = Physics2D::Raycast({0.2f, 1.0f}, {0, -1}, 1.0f, mask);
        if (expected) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider->Owner().Name(), expected);
        } else {
            EXPECT_FALSE(hit);
        }
        const Scene& scene = SceneManager::ActiveScene();
        // Roots are copied before any is destroyed, so a change to the scene's list can't upset
        // the index loop. Clearing them keeps a leftover Platform or Nearer from answering the
        // next case.
        std::vector<SceneObject*> roots;
        for (size_t i = 0; i < scene.RootCount(); ++i)
            roots.push_back(scene.Root(i));
        for (SceneObject* root : roots)
            Engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(PhysicsTest, OverlapCircleTestsOutlinesNotBoxesAndNamesEachColliderOnce) {
    StaticBox("Diamond", {0, 0}, {2, 2}, 45.0f);  // its bounding box reaches (1.41, 1.41)
    auto* capsule = SceneObject::Create("Capsule");
    capsule->SetPosition({5, 0, 0});
    capsule->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});  // three fixtures inside

    // The diamond's edge here is x + y = 1.41. The point (1.2, 1.2) lies about 0.70 outside it,
    // more than the radius of 0.2, although the circle overlaps the bounding box.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.2f, 1.2f}, 0.2f).empty());  // in the corner of the box only
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 0.0f}, 0.5f).size(), 1u);
    const auto found = Physics2D::OverlapCircleAll({5, 0}, 2.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Owner().Name(), "Capsule");
}

TEST_F(PhysicsTest, ColliderBoundsAreExactAndFollowTheTransform) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> make;
        // Expected corners relative to the object's position; the checks add (10, 20) back.
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {"box with offset",
         [](SceneObject& o) {
             auto* b = o.AddComponent<BoxCollider2D>();
             b->SetSize({2, 1});
             b->SetOffset({1, 0});
         },
         {0, -0.5f},
         {2, 0.5f}},
        {"box turned 90 degrees",
         [](SceneObject& o) {
             o.SetRotation(90.0f);
             o.AddComponent<BoxCollider2D>()->SetSize({2, 1});
         },
         {-0.5f, -1},
         {0.5f, 1}},
        {"scaled circle",
         [](SceneObject& o) {
             o.SetLocalScale({2, 2, 1});
             o.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
         },
         {-1, -1},
         {1, 1}},
        {"horizontal capsule",
         [](SceneObject& o) {
             auto* c = o.AddComponent<CapsuleCollider2D>();
             c->SetSize({3, 1});
             c->SetVertical(false);
         },
         {-1.5f, -0.5f},
         {1.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = SceneObject::Create(c.name);
        o->SetPosition({10, 20, 0});
        c.make(*o);
        Frames(1);
        const Bounds b = o->GetComponent<Collider2D>()->GetBounds();
        EXPECT_NEAR(b.Min().x, 10 + c.min.x, 1e-5f);
        EXPECT_NEAR(b.Min().y, 20 + c.min.y, 1e-5f);
        EXPECT_NEAR(b.Max().x, 10 + c.max.x, 1e-5f);
        EXPECT_NEAR(b.Max().y, 20 + c.max.y, 1e-5f);
    }
}

TEST_F(PhysicsTest, ColliderOverlapPointFollowsTheOutline) {
    auto* o = SceneObject::Create("Capsule");
    o->SetPosition({1, 1, 0});
    auto* c = o->AddComponent<CapsuleCollider2D>();
    // The upper cap has centre (1, 2) and radius 0.5. The corner point is off by (0.45, 0.45), a
    // length of 0.64, so it is outside; the other two points lie right on the outline, which
    // counts as inside.
    c->SetSize({1, 3});
    EXPECT_TRUE(c->OverlapPoint({1, 2.5f}));        // top of the upper cap
    EXPECT_FALSE(c->OverlapPoint({1.45f, 2.45f}));  // the bounding box's corner
    EXPECT_TRUE(c->OverlapPoint({1.5f, 1.0f}));     // on the side
}

TEST(BoundsTest, ContainsAndIntersectRay) {
    const Bounds box = Bounds::FromMinMax({0, 0}, {2, 1});
    EXPECT_TRUE(box.Contains(glm::vec2(2, 1)));  // edges are inside
    EXPECT_FALSE(box.Contains(glm::vec2(2.01f, 0.5f)));
    EXPECT_TRUE(box.Contains(glm::vec3(1, 0.5f, 7)));  // z plays no part

    struct Case {
        const char* name;
        glm::vec2 origin, direction;
        bool hits;
        float distance;
    };
    // Distances are lengths, whatever the direction's own: from (-1, -1) the diagonal enters at
    // (0, 0), 1.41 away, though that is only half of (2, 2). A ray along an edge hits, in keeping
    // with Contains, and one starting inside hits at 0.
    const Case cases[] = {
        {"straight at it", {-3, 0.5f}, {1, 0}, true, 3.0f},
        {"pointing away", {-3, 0.5f}, {-1, 0}, false, 0},
        {"from inside", {1, 0.5f}, {0, 1}, true, 0.0f},
        {"diagonal, unnormalised", {-1, -1}, {2, 2}, true, std::sqrt(2.0f)},
        {"parallel beside it", {-3, 1.5f}, {1, 0}, false, 0},
        {"grazing the edge", {-3, 1.0f}, {1, 0}, true, 3.0f},
        {"no direction", {-3, 0.5f}, {0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a hit that leaves the distance unwritten is
        // caught.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(Ray({c.origin, 0}, {c.direction, 0}), &distance), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-5f);
        }
    }
}
