/*
 * Checks that scene loads and posted callbacks take effect in later frames, never inside the call
 * that asks for them. The fixture registers two scenes that each create one named object, so
 * Engine::Find tells which has been loaded. Ref handles show what a load destroyed, since they
 * turn false with their object.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;

namespace {

class Scenes : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("test.first", [] { SceneObject::Create("first-thing"); });
        SceneManager::Register("test.second", [] { SceneObject::Create("second-thing"); });
    }
};

struct LoadsFromTick : engine::Component {
    engine::AsyncOperation op;
    // The load is requested in the middle of a frame, and only once, as op is valid afterwards.
    void Tick() override {
        if (!op.Valid()) op = SceneManager::LoadSceneAsync("test.first");
    }
};

TEST_F(Scenes, ALoadCompletesInALaterFrameAndKeepsOnlyKeptObjects) {
    Ref<LoadsFromTick> loader = SceneObject::Create("loader")->AddComponent<LoadsFromTick>();
    Frames(1);  // the frame of the request: not yet
    // Copied out because the loader is itself destroyed by the load it asked for; the copy still
    // reports completion.
    engine::AsyncOperation first = loader->op;
    ASSERT_TRUE(first.Valid());
    EXPECT_FALSE(first.IsDone());
    Frames(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(loader);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "test.first");

    Ref<SceneObject> kept = SceneObject::Create("kept");
    SceneObject::Create("child", kept.Get());
    // Only the parent is marked, yet its child must survive the load with it.
    Engine::KeepAcrossScenes(*kept);
    Ref<SceneObject> dropped = Engine::Find("first-thing");
    ASSERT_TRUE(dropped);

    bool loaded = false;
    SceneManager::LoadSceneAsync("test.second").OnCompleted([&] { loaded = true; });
    Frames(2);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
    EXPECT_NE(Engine::Find("kept/child"), nullptr);
    EXPECT_NE(Engine::Find("second-thing"), nullptr);
    EXPECT_TRUE(Engine::IsKeptAcrossScenes(*kept));
}

TEST_F(Scenes, AnUnknownSceneIsLoggedAndNeverCompletes) {
    auto op = SceneManager::LoadSceneAsync("test.nowhere");
    Frames(3);
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(Logged("test.nowhere"));
}

TEST_F(Scenes, PostedCallbacksRunOnALaterFrame) {
    std::vector<int64_t> frames;
    Frames(1);
    // Posted in frame 1: without a delay it runs in frame 2, with a delay of 3 in frame 4.
    Engine::Post([&] { frames.push_back(engine::Time::FrameCount()); });
    Engine::Post([&] { frames.push_back(engine::Time::FrameCount()); }, 3);
    Frames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 4}));
}

}  // namespace
