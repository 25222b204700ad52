/*
 * Checks two on-screen tools, the frame rate counter and the log viewer. The counter is first
 * driven by hand, by setting its value and updating its state, and then by letting frames pass.
 * The viewer is fed directly for the length and colour rules, and through the application log to
 * see when it listens. Its text is static and outlives a single viewer, so it is cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/tools/FPSCounter.h"
#include "devtools/tools/LogViewer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/EngineTest.h"

namespace {

using Utilities::Stats::FPSCounter;
using Utilities::Stats::StatState;

class FrameRateAndLogTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        LogViewer::ClearLog();
        EngineTest::TearDown();
    }
    static LogViewer* MakeViewer(engine::Label*& label) {
        engine::Engine::BeginBuild();
        engine::SceneObject* o = engine::SceneObject::Create("Log");
        label = o->AddComponent<engine::Label>();
        auto* viewer = o->AddComponent<LogViewer>();
        // The label is handed over before the build ends, so the viewer has its target once the
        // build is complete.
        viewer->text = label;
        engine::Engine::EndBuild();
        return viewer;
    }
};

// Halves go to the even neighbour: 59.5 and 60.5 both give 60, and 0.5 gives 0. Rounding halves up
// would give 61 and 1 for the last two.
TEST_F(FrameRateAndLogTest, TheFrameRateRoundsHalvesToEven) {
    struct Case {
        float rate;
        const char* text;
    } cases[] = {
        {59.5f, "60 FPS"}, {60.5f, "60 FPS"}, {61.5f, "62 FPS"}, {0.5f, "0 FPS"}, {59.49f, "59 FPS"}};
    for (const Case& c : cases)
        EXPECT_EQ(FPSCounter::Text(c.rate), c.text) << c.rate;
}

TEST_F(FrameRateAndLogTest, TheFrameRateTakesTheColourOfTheHighestThresholdItExceeds) {
    engine::Engine::BeginBuild();
    engine::SceneObject* o = engine::SceneObject::Create("FPS");
    auto* label = o->AddComponent<engine::Label>();
    auto* counter = o->AddComponent<FPSCounter>();
    counter->label = label;
    // A value of 40 exceeds 0 and 30 but not 50, so it takes the colour listed for 30.
    counter->state = {{0, engine::Color::Red()}, {30, engine::Color::Yellow()}, {50, engine::Color::Green()}};
    engine::Engine::EndBuild();
    // A threshold must be exceeded: 30 is red, and 0 exceeds none, so the colour stays (blue here).
    struct Case {
        float value;
        engine::Color color;
    } cases[] = {{55, engine::Color::Green()},
                 {40, engine::Color::Yellow()},
                 {20, engine::Color::Red()},
                 {30, engine::Color::Red()},
                 {0, engine::Color::Blue()}};
    for (const Case& c : cases) {
        // Starts from a colour outside the table, so that an untouched label can be told from a
        // recoloured one.
        label->color = engine::Color::Blue();
        counter->Value = c.value;
        counter->UpdateState();
        EXPECT_EQ(label->color, c.color) << c.value;
    }

    // Measured from the frame time, every half second of game time.
    Frames(20);
    EXPECT_EQ(label->text, "60 FPS");
    EXPECT_EQ(label->color, engine::Color::Green());
    // Twenty frames at 60 FPS are a third of a second, so the first reading comes before a full
    // half second has passed. The second is in by frame 50.
    EXPECT_EQ(counter->RecordedTicks, 1);
    Frames(30);
    EXPECT_EQ(counter->RecordedTicks, 2);
    EXPECT_NEAR(counter->Average, 60.0, 0.01);
}

TEST_F(FrameRateAndLogTest, TheLogKeepsItsLastCharactersAndLeavesOutWarnings) {
    engine::Label* label = nullptr;
    LogViewer* viewer = MakeViewer(label);
    // 1 + 4999 characters: exactly the limit, kept whole.
    viewer->Log(std::string(4999, 'a'), "", LogViewer::LogType::Log);
    EXPECT_EQ(LogViewer::MyLog().size(), 5000u);
    viewer->Log("ignored", "", LogViewer::LogType::Warning);
    EXPECT_EQ(LogViewer::MyLog().size(), 5000u);
    viewer->Log("tail", "at here", LogViewer::LogType::Log);
    // The new line adds 5 characters with its line break, which makes 5005 and passes the limit.
    // The log is then cut to its last 4000, which leaves room before the next cut.
    EXPECT_EQ(LogViewer::MyLog().size(), 4000u);
    EXPECT_TRUE(LogViewer::MyLog().ends_with("a\ntail"));
    EXPECT_EQ(label->text, LogViewer::MyLog());
    EXPECT_EQ(viewer->stack, "at here");

    LogViewer::ClearLog();
    viewer->Log("boom", "", LogViewer::LogType::Exception);
    viewer->Log("bad", "", LogViewer::LogType::Error);
    viewer->Log("check", "", LogViewer::LogType::Assert);
    // Exceptions and errors are wrapped in red, while an assert is kept as plain text.
    EXPECT_EQ(LogViewer::MyLog(), "\n<color=red>boom</color>\n<color=red>bad</color>\ncheck");
    EXPECT_EQ(viewer->output, "check");
}

TEST_F(FrameRateAndLogTest, TheLogCollectsTheApplicationLogOnlyWhileActive) {
    engine::Label* label = nullptr;
    LogViewer* viewer = MakeViewer(label);
    engine::Log::Info("first");
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    // Deactivating the owner stops the collecting but keeps the text gathered so far. The warning
    // above is missing because of its type, not its timing.
    viewer->Owner().SetActive(false);
    engine::Log::Info("unseen");
    EXPECT_EQ(LogViewer::MyLog(), "\nfirst\n<color=red>broken</color>");
}

}  // namespace
