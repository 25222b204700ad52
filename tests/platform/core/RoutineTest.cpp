/*
 * Checks when coroutine routines start, resume and end, with a frame counter as the clock. Each
 * test starts routines on a host component, advances the engine with Frames, and compares the
 * frame numbers the routines recorded or asks their handles whether they still run. A routine's
 * life depends on the host's object being active, not on the component being enabled. The last
 * tests cover reuse of storage: an old handle must not reach a newer routine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::Engine;
using engine::Routine;
using engine::SceneObject;
using engine::Time;

namespace {

struct Host : Component {};

// Inside these tests the fixture's name hides nothing but is easily confused with
// engine::Routines, which is therefore written out in full.
class Routines : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
};

// Waits the given number of times and records the frame of each resumption. With times at 0 it
// ends without suspending. The vector is held by reference, so it must outlive the routine.
Routine Mark(std::vector<int64_t>& frames, engine::Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }
}

TEST_F(Routines, FirstSegmentRunsInsideTheStartCall) {
    bool ran = false;
    // A coroutine keeps its parameters but not the captures of the lambda that made it, so the
    // flag is passed in.
    auto body = [](bool& flag) -> Routine {
        flag = true;
        co_await engine::NextFrame();
    };
    auto handle = host->StartRoutine(body(ran));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
}

// Frame n runs at scaled time n/60 s (60 frames a second).
TEST_F(Routines, WaitsResumeOnTheFirstFrameAtOrAfterTheirTime) {
    struct Case {
        const char* name;
        engine::Wait wait;
        int times;
        std::vector<int64_t> expected;
    };
    // Routines start at frame 1. Half a second is 30 frames, giving 31 and then 61; 0.51 s is 30.6
    // frames, so 31.6 becomes 32.
    const Case cases[] = {
        {"one frame", engine::NextFrame(), 3, {2, 3, 4}},
        {"three frames", engine::WaitFrames(3), 1, {4}},
        {"half a second", engine::WaitForSeconds(0.5f), 2, {31, 61}},
        {"a quarter second", engine::WaitForSeconds(0.25f), 1, {16}},
        {"zero seconds waits a frame", engine::WaitForSeconds(0.0f), 1, {2}},
        {"0.51 s rounds up to the next frame", engine::WaitForSeconds(0.51f), 1, {32}},
    };
    for (const auto& c : cases) {
        // The reset starts the frame count over for each case, and the host has to be created
        // again after it.
        Engine::Reset();
        host = SceneObject::Create("host")->AddComponent<Host>();
        Frames(1);  // start at frame 1
        std::vector<int64_t> frames;
        host->StartRoutine(Mark(frames, c.wait, c.times));
        // Runs on to frame 71, past the latest expected resumption at 61, so an extra one would
        // show.
        Frames(70);
        EXPECT_EQ(frames, c.expected) << c.name;
    }
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroAndRealWaitsGoOn) {
    std::vector<int64_t> scaled, real;
    Frames(1);
    host->StartRoutine(Mark(scaled, engine::WaitForSeconds(0.5f), 1));
    host->StartRoutine(Mark(real, engine::WaitForSecondsRealtime(0.5f), 1));
    // Both routines are already waiting when time stops. The real one still resumes at 1 + 30 =
    // 31.
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real, (std::vector<int64_t>{31}));
    Time::SetTimeScale(0.5f);
    // Now at frame 121, with the full half second still to wait. Each frame adds 1/120 s, so 60
    // more are needed: 181.
    Frames(60);  // half a second of game time takes a second
    EXPECT_EQ(scaled, (std::vector<int64_t>{181}));
}

TEST_F(Routines, DeactivatingOrDestroyingTheHostEndsItsRoutines) {
    std::vector<int64_t> frames;
    auto handle = host->StartRoutine(Mark(frames, engine::NextFrame(), 100));
    Frames(2);
    host->Owner().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->Owner().SetActive(true);
    Frames(3);
    // Two frames were recorded before the object was deactivated; activating it again does not
    // bring the routine back.
    EXPECT_EQ(frames.size(), 2u);

    auto again = host->StartRoutine(Mark(frames, engine::NextFrame(), 100));
    // The handle and the running count are read only after a further frame has run.
    Engine::Destroy(&host->Owner());
    Frames(1);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(engine::Routines::RunningCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutines) {
    std::vector<int64_t> frames;
    host->StartRoutine(Mark(frames, engine::NextFrame(), 3));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    std::vector<int64_t> inner, outer;
    auto nested = [](std::vector<int64_t>& in, std::vector<int64_t>& out) -> Routine {
        // Started at frame 1, the inner wait ends at 3 and the outer routine goes on in that same
        // frame, without losing one.
        co_await Mark(in, engine::WaitFrames(2), 1);
        out.push_back(Time::FrameCount());
        co_await Mark(in, engine::WaitFrames(0), 0);  // ends at once: goes straight on
        out.push_back(Time::FrameCount());
    };
    Frames(1);
    host->StartRoutine(nested(inner, outer));
    Frames(5);
    EXPECT_EQ(inner, (std::vector<int64_t>{3}));
    EXPECT_EQ(outer, (std::vector<int64_t>{3, 3}));
}

TEST_F(Routines, WaitUntilAndStoppingByHandle) {
    bool open = false;
    int resumed = 0;
    auto gate = [](bool& flag, int& count) -> Routine {
        co_await engine::WaitUntil([&flag] { return flag; });
        ++count;
    };
    host->StartRoutine(gate(open, resumed));
    auto stopped = host->StartRoutine(gate(open, resumed));
    Frames(3);
    // Both routines wait on the same flag; the one stopped before it opens must not count, so the
    // result is 1 and not 2.
    host->StopRoutine(stopped);
    open = true;
    Frames(1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(Routines, AnInactiveHostStartsNothing) {
    bool ran = false;
    auto body = [](bool& flag) -> Routine {
        flag = true;
        co_return;
    };
    host->Owner().SetActive(false);
    // The first segment normally runs inside this call, so an untouched flag shows the body was
    // never entered.
    EXPECT_FALSE(host->StartRoutine(body(ran)).IsRunning());
    EXPECT_FALSE(ran);
}

// Routines reuse the storage of ended ones: a handle kept from an ended routine never reads as the new
// routine that took its place, and stopping by it stops nothing.
TEST_F(Routines, AHandleOfAnEndedRoutineStaysEndedWhileNewRoutinesReuseItsStorage) {
    std::vector<int64_t> frames;
    engine::RoutineHandle old = host->StartRoutine(Mark(frames, engine::NextFrame(), 1));
    Frames(2);
    ASSERT_FALSE(old.IsRunning());
    std::vector<engine::RoutineHandle> later;
    for (int i = 0; i < 4; ++i)
        later.push_back(host->StartRoutine(Mark(frames, engine::WaitFrames(10), 1)));
    EXPECT_FALSE(old.IsRunning());
    // Must leave the four new routines alone, even the one that may now sit in the old one's
    // storage.
    engine::Routines::Stop(old);
    for (const auto& handle : later)
        EXPECT_TRUE(handle.IsRunning());
    // Lets the waits of 10 frames run out: one entry from the ended routine and four from the new
    // ones make 5.
    Frames(11);
    EXPECT_EQ(frames.size(), 5u);
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer build hands every block back to the system
// Sizes 200 and 220 fall in one class, so a block given back as 200 serves a request for 220. The
// size passed to Give therefore needs to match the one taken only by class.
TEST(RoutineStorage, ABlockGivenBackIsTakenAgainForAnySizeOfItsClass) {
    void* block = engine::RoutineStorage::Take(200);
    engine::RoutineStorage::Give(block, 200);
    EXPECT_EQ(engine::RoutineStorage::Take(220), block);
    void* other = engine::RoutineStorage::Take(220);
    EXPECT_NE(other, block) << "a block is handed out once";
    engine::RoutineStorage::Give(other, 220);
    engine::RoutineStorage::Give(block, 200);
}
#endif

}  // namespace
