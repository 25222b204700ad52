/*
 * Covers pools that build their instances from a named template, the same for particle effects,
 * and a pool manager that hands out objects already in the scene. Template pools keep idle
 * instances under a host object, move them to the caller's parent on Spawn and take them back on
 * Despawn. Clear ends such a pool for good, and later spawns give nullptr. The scene pool queues
 * its members and gives them out in the order they were released. Destruction takes effect at the
 * end of a frame, so tests run one before they check that something is gone.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ParticlePool.h"
#include "app/PoolMngr.h"
#include "app/RoutineExtensions.h"
#include "app/TemplatePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::SceneObject;
using engine::Templates;

namespace {

// Counts constructions, so a test can tell a reused instance from a new one. The counter is static
// and outlives a test, which is why SetUp sets it back to 0.
struct Bullet : engine::Component {
    static inline int made = 0;
    Bullet() { ++made; }
};

class Pools : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Bullet::made = 0;
        Templates::Register("Bullet", [](SceneObject& root) { root.AddComponent<Bullet>(); });
        Templates::Register("Spark", [](SceneObject& root) {
            auto* effect = root.AddComponent<engine::ParticleSystem>();
            // A burst of 5 and no steady emission give an exact particle count right after playing
            // starts.
            effect->burst = 5;
            effect->emissionRate = 0;
        });
    }
    // Collects ids into a set, so that comparing two parents does not depend on the order in which
    // instances were moved.
    static std::set<uint64_t> ChildIds(const SceneObject& parent) {
        std::set<uint64_t> ids;
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            ids.insert(parent.Child(i)->InstanceId());
        return ids;
    }
};

TEST_F(Pools, SpawnAndDespawnReuseThePreloadedInstances) {
    TemplatePool<Bullet> pool("Bullet", 3);
    SceneObject& host = pool.Pool()->Owner();
    EXPECT_EQ(host.Name(), "TemplatePool (Bullet)");
    const std::set<uint64_t> preloaded = ChildIds(host);
    ASSERT_EQ(preloaded.size(), 3u);
    EXPECT_EQ(Bullet::made, 3);

    SceneObject* parent = SceneObject::Create("parent");
    // Repeated rounds show that despawned instances can be spawned again: the ids stay those of
    // the preloaded three, and the construction count below is still 3.
    for (int round = 0; round < 3; ++round) {
        std::vector<Bullet*> spawned;
        for (int i = 0; i < 3; ++i)
            spawned.push_back(pool.Spawn(parent));
        EXPECT_EQ(ChildIds(*parent), preloaded) << round;
        for (Bullet* b : spawned) {
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->Owner().ActiveInHierarchy());
            EXPECT_EQ(b->Owner().Parent(), parent);
        }
        for (Bullet* b : spawned)
            pool.Despawn(b);
        // Despawn moves the instance back under the host at once, without waiting for a frame.
        EXPECT_EQ(parent->ChildCount(), 0u);
        EXPECT_EQ(ChildIds(host), preloaded);
        Frames(1);
    }
    EXPECT_EQ(Bullet::made, 3);
    pool.Clear();
}

TEST_F(Pools, ADespawnedInstanceIsDeactivatedSoWhatItRanEnds) {
    TemplatePool<Bullet> pool("Bullet", 1);
    Bullet* bullet = pool.Spawn(nullptr);
    int hits = 0;
    RoutineExtensions::ExecuteNextFrame(
        *bullet, [&] { ++hits; }, 2);
    // The callback is still two frames away. Despawning deactivates the object, which ends the
    // routine.
    pool.Despawn(bullet);
    EXPECT_FALSE(bullet->Owner().ActiveSelf());
    // The pool holds one instance, so the same bullet comes back. A routine that had survived
    // would now run on the active object and count a hit.
    EXPECT_EQ(pool.Spawn(nullptr), bullet);
    Frames(5);
    EXPECT_EQ(hits, 0);
    pool.Clear();
}

TEST_F(Pools, ASecondPoolOfATemplateWorksOnAHiddenCopyAndClearsOnlyItself) {
    TemplatePool<Bullet> first("Bullet", 1);
    TemplatePool<Bullet> second("Bullet", 2);
    SceneObject* copy = nullptr;
    // The second pool cannot share the first one's template, so it makes a copy, which is found
    // here by its hidden flag.
    Engine::ForEachObject([&](SceneObject& o) {
        if (o.HiddenInHierarchy()) copy = &o;
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Bullet>()->IsActiveAndEnabled(), false);
    EXPECT_NE(first.Pool(), second.Pool());
    EXPECT_EQ(second.Pool()->Owner().Name(), "TemplatePool (Bullet)");
    // Refs rather than raw pointers, because they read as empty once the object is destroyed.
    engine::Ref<SceneObject> copyRef(copy), secondHost(&second.Pool()->Owner());

    Bullet* fromSecond = second.Spawn(nullptr);
    ASSERT_NE(fromSecond, nullptr);
    // One instance is still out when the pool is cleared. The hidden copy and the host go with it,
    // while the first pool keeps working.
    second.Clear();
    Frames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(secondHost);
    EXPECT_EQ(second.Spawn(nullptr), nullptr);

    Bullet* fromFirst = first.Spawn(nullptr);
    ASSERT_NE(fromFirst, nullptr);
    EXPECT_TRUE(fromFirst->Owner().ActiveInHierarchy());
    first.Clear();
}

TEST_F(Pools, ClearTakesBackAndDestroysEverythingOnceAndThenDoesNothing) {
    TemplatePool<Bullet> pool("Bullet", 2);
    SceneObject* parent = SceneObject::Create("parent");
    // Spawned under a parent outside the host, so destroying the host alone would not reach it.
    engine::Ref<Bullet> out(pool.Spawn(parent));
    engine::Ref<SceneObject> host(&pool.Pool()->Owner());
    pool.Clear();
    // A second Clear and a late Despawn have no effect, and the cleared pool spawns nothing.
    pool.Clear();
    pool.Despawn(out.Get());
    EXPECT_EQ(pool.Spawn(parent), nullptr);
    Frames(1);
    EXPECT_FALSE(out);
    EXPECT_FALSE(host);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(Pools, APoolWhoseObjectWentWithTheSceneSpawnsNothing) {
    TemplatePool<Bullet> pool("Bullet", 1);
    // The host is destroyed without the pool being told. Spawn has to notice this, and Clear has
    // to cope with a host that is gone.
    Engine::Destroy(&pool.Pool()->Owner());
    Frames(1);
    EXPECT_EQ(pool.Spawn(nullptr), nullptr);
    pool.Clear();
}

TEST_F(Pools, ParticleEffectsPlayWhenSpawnedAndComeBackEmpty) {
    auto* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
    (void)camera;
    ParticlePool pool("Spark", 1);
    engine::ParticleSystem* effect = pool.Spawn(nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    // No frame has run since Spawn, so the burst is released when playing starts.
    EXPECT_EQ(effect->ParticleCount(), 5u);

    engine::NullRenderer renderer;
    engine::RenderSystem::Render(renderer);
    int dots = 0;
    // Counts circles alone, because the renderer also records the background.
    for (const auto& c : renderer.Commands())
        dots += c.kind == engine::NullRenderer::Command::Kind::Circle ? 1 : 0;
    EXPECT_EQ(dots, 5);

    pool.Despawn(effect);
    // Despawn empties the effect as well as stopping it. With particles left over, the next spawn
    // would show more than its 5.
    EXPECT_EQ(effect->ParticleCount(), 0u);
    EXPECT_FALSE(effect->IsPlaying());
    // Drops the first render's commands, so that the size below counts the second render alone.
    renderer.ClearCommands();
    engine::RenderSystem::Render(renderer);
    EXPECT_EQ(renderer.Commands().size(), 1u);  // the background only

    EXPECT_EQ(pool.Spawn(nullptr), effect);
    EXPECT_EQ(effect->ParticleCount(), 5u);
    pool.Clear();
}

TEST_F(Pools, ParticlesFadeOutAndAPlayThatDoesNotLoopEnds) {
    auto* effect = SceneObject::Create("effect")->AddComponent<engine::ParticleSystem>();
    // At 60 particles per second living 0.25 s, about 15 would be alive together, so the limit of
    // 10 takes effect.
    effect->lifetime = 0.25f;
    effect->duration = 0.5f;
    effect->emissionRate = 60.0f;
    effect->maxParticles = 10;
    effect->Play();
    Frames(20);
    EXPECT_TRUE(effect->IsEmitting());
    EXPECT_LE(effect->ParticleCount(), 10u);
    EXPECT_GT(effect->ParticleCount(), 0u);
    // 32 frames are about 0.53 s: emission has ended after 0.5 s, but particles born shortly
    // before are still alive, so the effect counts as playing until they fade.
    Frames(12);
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_TRUE(effect->IsPlaying());
    Frames(20);
    EXPECT_FALSE(effect->IsPlaying());

    effect->loop = true;
    effect->Play();
    // Two seconds are four times the duration, so emission can only still be running because of
    // the loop.
    Frames(120);
    EXPECT_TRUE(effect->IsEmitting());
    // Stop ends the emission; Clear then removes the particles still alive, and with them the
    // playing state.
    effect->Stop();
    EXPECT_FALSE(effect->IsEmitting());
    effect->Clear();
    EXPECT_FALSE(effect->IsPlaying());
}

// A scene pool as a template would build it: three ready-made members listed in `pool`.
struct ScenePool : testsupport::EngineTest {
    Utilities::PoolMngr* mngr = nullptr;
    std::vector<SceneObject*> members;
    void Build(bool autoHide) {
        // The flag and the member list are filled in between BeginBuild and EndBuild, so they are
        // in place when the manager sets itself up. Afterwards the members are queued and, with
        // autoHide, inactive.
        Engine::BeginBuild();
        SceneObject* root = SceneObject::Create("pool");
        mngr = root->AddComponent<Utilities::PoolMngr>();
        mngr->autoHide = autoHide;
        for (int i = 0; i < 3; ++i) {
            members.push_back(SceneObject::Create(fmt::format("m{}", i), root));
            mngr->pool.emplace_back(members.back());
        }
        Engine::EndBuild();
    }
};

TEST_F(ScenePool, HandsOutMembersFirstInFirstOutAndIgnoresStrangers) {
    Build(true);
    for (SceneObject* m : members)
        EXPECT_FALSE(m->ActiveSelf());
    EXPECT_EQ(mngr->GetElement(), members[0]);
    EXPECT_TRUE(members[0]->ActiveSelf());
    EXPECT_EQ(mngr->GetElement(), members[1]);
    EXPECT_EQ(mngr->GetElement(), members[2]);
    // An empty queue gives nullptr; the manager makes no extra member.
    EXPECT_EQ(mngr->GetElement(), nullptr);

    SceneObject* stranger = SceneObject::Create("stranger");
    // An object that is not in the pool list is neither hidden nor queued, and null is ignored
    // too.
    mngr->ReleaseElement(stranger);
    mngr->ReleaseElement(nullptr);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(mngr->AvailableCount(), 0u);

    mngr->ReleaseElement(members[1]);
    EXPECT_FALSE(members[1]->ActiveSelf());
    mngr->ReleaseElement(members[0]);
    // Released twice, queued twice: the queue outgrows the members.
    for (int i = 0; i < 3; ++i)
        mngr->ReleaseElement(members[2]);
    // One entry each for members 1 and 0 and three for member 2.
    EXPECT_EQ(mngr->AvailableCount(), 5u);
    std::vector<SceneObject*> order;
    while (SceneObject* m = mngr->GetElement())
        order.push_back(m);
    EXPECT_EQ(order, (std::vector<SceneObject*>{members[1], members[0], members[2], members[2], members[2]}));
}

TEST_F(ScenePool, WithoutAutoHideMembersStayAsTheyAreAndDestroyedOnesAreSkipped) {
    Build(false);
    for (SceneObject* m : members)
        EXPECT_TRUE(m->ActiveSelf());
    Engine::Destroy(members[0]);
    Frames(1);
    // Member 0 was queued before it was destroyed, so its dead entry comes up first and has to be
    // passed over.
    EXPECT_EQ(mngr->GetElement(), members[1]);
    EXPECT_TRUE(members[1]->ActiveSelf());
    mngr->ReleaseElement(members[1]);
    EXPECT_TRUE(members[1]->ActiveSelf());
}

TEST_F(ScenePool, SetupRebuildsThePoolFromTheTemplateUnderTheContainer) {
    Templates::Register("Marker", [](SceneObject&) {});
    Build(true);
    SceneObject* container = SceneObject::Create("container");
    SceneObject* templ = Templates::Instantiate("Marker", container);
    // A leftover child that Setup has to clear out, next to the template, which sits in the same
    // container.
    SceneObject::Create("old", container);
    mngr->templ = templ;
    mngr->container = container;
    mngr->poolSize = 4;
    mngr->Setup();
    // Cleared children stay listed until the frame ends; without this frame the container would
    // still count the old one.
    Frames(1);
    ASSERT_EQ(mngr->pool.size(), 4u);
    ASSERT_EQ(container->ChildCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(container->Child(static_cast<size_t>(i))->Name(), "pool_element_" + std::to_string(i));
        EXPECT_EQ(mngr->pool[static_cast<size_t>(i)].Get(), container->Child(static_cast<size_t>(i)));
        EXPECT_EQ(container->Child(static_cast<size_t>(i))->TemplateName(), "Marker");
    }
    EXPECT_EQ(templ->Parent(), nullptr);  // taken off the container, so it survived
    // The queue is refilled by the next OnCreated, not by Setup.
    EXPECT_EQ(mngr->GetElement(), members[0]);
}

}  // namespace
