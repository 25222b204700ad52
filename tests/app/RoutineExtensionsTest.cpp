/*
 * Pins down in which frame delayed callbacks run, for waits counted in frames and in scaled
 * seconds. Delays started on a component end for good when its object is deactivated. The forms
 * without a component build a routine that does nothing until it is started. Callbacks record the
 * frame number, so one list shows both how often and when they ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/ComponentExtensions.h"
#include "app/DynamicWaitForSeconds.h"
#include "app/RoutineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::SceneObject;
using engine::Time;

namespace {

// A bare component that gives the routines something to run on.
struct Host : engine::Component {};

class Delays : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<int64_t> calls;  // frames the callback ran in

    void SetUp() override {
        EngineTest::SetUp();
        // The table test calls SetUp again for its cases on the same fixture object, so earlier
        // records have to be dropped here.
        calls.clear();
        host = SceneObject::Create("host")->AddComponent<Host>();
        Frames(1);  // start from frame 1
    }
    // The callback writes into this fixture, so it must not run after the fixture is gone.
    std::function<void()> Record() {
        return [this] { calls.push_back(Time::FrameCount()); };
    }
};

using Starter = void (*)(engine::Component&, std::function<void()>, int);

// Frames of 1/60 s, except where a case says otherwise; the delay starts in frame 1.
TEST_F(Delays, EachDelayCallsBackOnceAfterItsWaitsInARow) {
    struct Case {
        const char* name;
        Starter start;
        int multiplier;
        float timeScale;
        double frameSeconds;
        std::vector<int64_t> expected;
    };
    // An expected frame is 1 plus the wait in frames: a quarter second is 15 frames and ends in
    // 16, three half seconds are 90 and end in 91. At half speed those 90 become 180 and end in
    // 181.
    const Case cases[] = {
        {"next frame", &RoutineExtensions::ExecuteNextFrame, 1, 1.0f, 1 / 60.0, {2}},
        {"three frames", &RoutineExtensions::ExecuteNextFrame, 3, 1.0f, 1 / 60.0, {4}},
        {"frames ignore the time scale", &RoutineExtensions::ExecuteNextFrame, 2, 0.0f, 1 / 60.0, {3}},
        {"a quarter second", &RoutineExtensions::WaitAQuarterSecond, 1, 1.0f, 1 / 60.0, {16}},
        {"half a second x3", &RoutineExtensions::WaitHalfSecond, 3, 1.0f, 1 / 60.0, {91}},
        {"half a second x3 at half speed", &RoutineExtensions::WaitHalfSecond, 3, 0.5f, 1 / 60.0, {181}},
        {"a second x2", &RoutineExtensions::WaitASecond, 2, 1.0f, 1 / 60.0, {121}},
        {"five seconds", &RoutineExtensions::Wait5Seconds, 1, 1.0f, 1 / 60.0, {301}},
        {"stands still at time scale 0", &RoutineExtensions::WaitHalfSecond, 1, 0.0f, 1 / 60.0, {}},
        // Frames of 0.1 s: each 0.25 s wait ends in the third frame after it began (0.3 s), so two end in
        // frame 7, where one wait of 0.5 s would end in frame 6.
        {"consecutive waits, not their product", &RoutineExtensions::WaitAQuarterSecond, 2, 1.0f, 0.1, {7}},
        {"multiplier 0 waits for nothing", &RoutineExtensions::WaitASecond, 0, 1.0f, 1 / 60.0, {1}},
        {"a negative multiplier too", &RoutineExtensions::ExecuteNextFrame, -2, 1.0f, 1 / 60.0, {1}},
    };
    for (const auto& c : cases) {
        // The cases restart the engine so that the frame count begins anew. gtest also runs SetUp
        // before and TearDown after the whole loop, so both must bear being called twice in a row.
        SetUp();
        Time::SetTimeScale(c.timeScale);
        c.start(*host, Record(), c.multiplier);
        // 400 frames go well past the latest expected call in frame 301, so a second call would
        // show for the shorter waits too.
        Engine::RunFrames(400, c.frameSeconds);
        EXPECT_EQ(calls, c.expected) << c.name;
        TearDown();
    }
}

TEST_F(Delays, DeactivatingTheComponentsObjectDropsTheCallbackForGood) {
    RoutineExtensions::WaitHalfSecond(*host, Record(), 2);
    ComponentExtensions::ExecuteLater(*host, Record(), 0.5f);
    RoutineExtensions::ExecuteNextFrame(*host, Record(), 5);
    // The shortest of the three delays takes 5 frames, so nothing has been called yet.
    Frames(4);
    host->Owner().SetActive(false);
    // Switched off and on again within one frame: the routines ended with the deactivation, and
    // activating does not bring them back.
    host->Owner().SetActive(true);
    Frames(200);
    EXPECT_TRUE(calls.empty());

    // An object that is already inactive starts nothing.
    host->Owner().SetActive(false);
    RoutineExtensions::ExecuteNextFrame(*host, Record());
    host->Owner().SetActive(true);
    Frames(5);
    EXPECT_TRUE(calls.empty());
    // The dropped routines must also be gone from the engine, not just silent.
    EXPECT_EQ(engine::Routines::RunningCount(), 0u);
}

TEST_F(Delays, TheFormsWithoutAComponentOnlyBuildTheRoutine) {
    engine::Routine routine = RoutineExtensions::ExecuteNextFrame(Record(), 2);
    Frames(5);
    EXPECT_TRUE(calls.empty());
    // Started in frame 6, so the two frames of waiting end in frame 8. The wait counts from here,
    // not from when the routine was built.
    host->StartRoutine(std::move(routine));
    Frames(3);
    EXPECT_EQ(calls, (std::vector<int64_t>{8}));
}

TEST_F(Delays, ExecuteLaterWaitsScaledSecondsOrTheGivenWait) {
    ComponentExtensions::ExecuteLater(*host, Record(), 0.25f);
    ComponentExtensions::ExecuteLater(*host, Record(), engine::WaitFrames(3));
    ComponentExtensions::ExecuteLater(*host, nullptr, 0.1f);  // no action: ends quietly
    Frames(30);
    // Listed in the order they fire: three frames after frame 1 is 4, and 15 frames after it is
    // 16, although the longer one was started first.
    EXPECT_EQ(calls, (std::vector<int64_t>{4, 16}));
}

TEST_F(Delays, DynamicWaitKeepsItsWaitWhileTheDelayStaysTheSame) {
    DynamicWaitForSeconds wait;
    EXPECT_FALSE(wait.delay.has_value());
    // 0.5 and 0.25 are exact in binary, so the float delay and the stored amount can be compared
    // without a tolerance.
    EXPECT_EQ(wait.Get(0.5f).amount, 0.5);
    EXPECT_EQ(wait.previousDelay, 0.5f);
    EXPECT_EQ(wait.Get(0.25f).amount, 0.25);
    EXPECT_EQ(wait.previousDelay, 0.25f);

    // Execute works on its own copy: the caller's record keeps its cached delay.
    host->StartRoutine(wait.Execute(0.5f, Record()));
    EXPECT_EQ(wait.previousDelay, 0.25f);
    // Without a callback the routine just ends, so the list below holds the half-second call
    // alone, in frame 1 + 30.
    host->StartRoutine(wait.Execute(0.1f, nullptr));
    Frames(40);
    EXPECT_EQ(calls, (std::vector<int64_t>{31}));
}

}  // namespace
