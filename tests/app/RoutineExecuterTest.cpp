/*
 * Covers a shared host for routines that have no component of their own to run on. The host is
 * created on first use, survives scene loads, and is made again if it was destroyed or the engine
 * was reset. Execute returns a handle, which Stop uses to end that routine and no other.
 */
#include <gtest/gtest.h>

#include "app/RoutineExecuter.h"
#include "app/RoutineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::SceneManager;

namespace {

class RoutineHost : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("test.Empty", [] {});
    }
};

TEST_F(RoutineHost, IsMadeOnFirstUseAndKeptAcrossSceneLoads) {
    int done = 0;
    RoutineExecuter& first = RoutineExecuter::Instance();
    EXPECT_EQ(&RoutineExecuter::Instance(), &first);
    EXPECT_TRUE(Engine::IsKeptAcrossScenes(first.Owner()));

    auto handle = RoutineExecuter::Execute(RoutineExtensions::WaitASecond([&] { ++done; }));
    EXPECT_TRUE(handle.IsRunning());
    SceneManager::LoadSceneAsync("test.Empty");
    // One second is 60 frames, plus one to spare. The scene changes during the wait, so the
    // callback arrives only if the host outlives the load.
    Frames(61);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(&RoutineExecuter::Instance(), &first);
}

TEST_F(RoutineHost, IsMadeAgainOnTheFirstUseAfterItWasDestroyed) {
    int done = 0;
    // Destruction waits for the end of the frame, so a plain null check would still find the old
    // host and start the routine on an object about to go.
    Engine::Destroy(&RoutineExecuter::Instance().Owner());
    // Still there until the end of the frame, but on its way out: a routine needs a new host.
    EXPECT_TRUE(RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame([&] { ++done; })).IsRunning());
    Frames(2);
    EXPECT_EQ(done, 1);

    // A reset removes the host as well, so a pointer kept from before must not be used again.
    Engine::Reset();
    EXPECT_TRUE(RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame([&] { ++done; })).IsRunning());
    Frames(2);
    EXPECT_EQ(done, 2);
}

TEST_F(RoutineHost, StopEndsOnlyItsOwnRoutines) {
    int done = 0;
    auto handle = RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame([&] { ++done; }, 3));
    struct Other : engine::Component {};
    auto* other = engine::SceneObject::Create("other")->AddComponent<Other>();
    // Adds 10 instead of 1, so the total tells which of the two routines ran.
    auto elsewhere = other->StartRoutine(RoutineExtensions::ExecuteNextFrame([&] { done += 10; }, 3));

    // Neither a handle started on another component nor an empty one may stop anything here.
    RoutineExecuter::Stop(elsewhere);
    RoutineExecuter::Stop(engine::RoutineHandle{});
    RoutineExecuter::Stop(handle);
    EXPECT_FALSE(handle.IsRunning());
    Frames(5);
    EXPECT_EQ(done, 10);
}

}  // namespace
