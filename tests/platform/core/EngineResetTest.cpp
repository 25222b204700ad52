/*
 * Changes the state of several platform services, calls Engine::Reset once and checks that the
 * changes are gone. The changes come first, so a service that the reset skipped would still show
 * its altered value afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Cursor.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/QualitySettings.h"
#include "platform/localization/Localization.h"
#include "platform/services/Haptics.h"
#include "support/EngineTest.h"

namespace {

using engine::Engine;

class EngineResetTest : public testsupport::EngineTest {};

// What one test or duel leaves in the platform's statics is gone for the next one.
TEST_F(EngineResetTest, LeavesNothingOfTheLastRunBehind) {
    const engine::DateTime fixed(2001, 2, 3);
    engine::DateTime::SetClockForTests([fixed] { return fixed; });
    // With this hook returning true a write is made to fail, so the later WriteAtomic succeeds
    // only if the hook is gone.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    engine::Log::Info("from the last run");
    engine::Localization::AddLanguage("Testish", {{"reset.probe", "probe"}});
    // Must hold for the later check to mean anything: had the language not become current,
    // CurrentLanguage would differ from Testish even without a reset.
    ASSERT_TRUE(engine::Localization::SetLanguage("Testish"));
    engine::QualitySettings::SetQualityLevel(0);
    engine::Application::SetTargetFrameRate(30);
    engine::Cursor::Set("hand", {3, 4});
    int buzzes = 0;
    // Captures a local by reference, so a listener that outlived this test would write to a dead
    // variable.
    engine::Haptics::SetListener([&](const engine::Haptics::Call&) { ++buzzes; });

    Engine::Reset();

    EXPECT_NE(engine::DateTime::UtcNow().Ticks(), fixed.Ticks()) << "the real clock again";
    const std::string path = DataDir() + "/after-reset.txt";
    EXPECT_NO_THROW(engine::Files::WriteAtomic(path, "kept"));
    EXPECT_TRUE(engine::Files::Exists(path));
    EXPECT_FALSE(Logged("from the last run"));
    EXPECT_FALSE(engine::Localization::HasTranslation("reset.probe"));
    EXPECT_NE(engine::Localization::CurrentLanguage(), "Testish");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kDefaultLevel);
    EXPECT_EQ(engine::Application::TargetFrameRate(), engine::Application::kDefaultTargetFrameRate);
    EXPECT_EQ(engine::Cursor::Texture(), "");
    engine::Haptics::Success();
    EXPECT_EQ(buzzes, 0);
}

}  // namespace
