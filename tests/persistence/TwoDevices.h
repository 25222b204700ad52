#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/RecordTest.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/LocalSavedGames.h"
#include "platform/services/SavedGames.h"

namespace testdevices {

using engine::services::LocalSavedGames;

// Two devices of the player "Ada", each with its own data folder, sharing one cloud folder. The
// managers under test read the data folder and the saved-games service when they act, so a test runs a
// device's work while that device is in use.
class TwoDevicesTest : public testrecords::RecordTest {
protected:
    struct Device {
        std::string data;
        std::shared_ptr<LocalSavedGames> games;
    };

    void SetUp() override {
        RecordTest::SetUp();
        cloud = engine::Files::Join(DataDir(), "cloud");
        for (auto [device, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
            device->data = engine::Files::Join(DataDir(), name);
            device->games = std::make_shared<LocalSavedGames>(cloud, name);
            device->games->SignIn("Ada");
        }
        engine::DateTime::SetClockForTests([this] { return clock; });
        Use(a);
    }

    void TearDown() override {
        engine::services::SavedGames::SetInstance(nullptr);
        RecordTest::TearDown();
    }

    void Use(Device& device) {
        engine::Application::SetPersistentDataPath(device.data);
        engine::services::SavedGames::SetInstance(device.games);
    }

    // Moves the clock on, so that every write has a time of its own.
    void Later(double seconds = 1.0) { clock = clock.AddSeconds(seconds); }

    // One frame at the given real time since start-up.
    static void FrameAt(double realtime) { engine::Engine::Frame(1.0 / 60.0, realtime); }

    // What the saved game holds now, read with device b's service; nothing when it does not exist.
    std::optional<std::string> CloudBytes(const std::string& savedGame) {
        if (!engine::Files::Exists(engine::Files::Join(cloud, "player-Ada/" + savedGame)))
            return std::nullopt;
        std::optional<std::string> bytes;
        b.games->OpenWithAutomaticConflictResolution(
            savedGame, engine::services::DataSource::ReadNetworkOnly,
            engine::services::ConflictResolutionStrategy::UseMostRecentlySaved,
            [&](engine::services::SavedGameStatus, std::optional<engine::services::SavedGameMetadata> m) {
                if (!m) return;
                b.games->ReadBinaryData(
                    *m, [&](engine::services::SavedGameStatus, std::string read) { bytes = read; });
            });
        Frames(2);
        return bytes;
    }

    // Commits `bytes` to a saved game from device b, as the other device would.
    void PutInCloud(const std::string& savedGame, const std::string& bytes) {
        b.games->OpenWithAutomaticConflictResolution(
            savedGame, engine::services::DataSource::ReadNetworkOnly,
            engine::services::ConflictResolutionStrategy::UseMostRecentlySaved,
            [&, bytes](engine::services::SavedGameStatus,
                       std::optional<engine::services::SavedGameMetadata> m) {
                b.games->CommitUpdate(*m, {}, bytes, [](auto, auto) {});
            });
        Frames(2);
    }

    // The saves folder of the device in use.
    static std::string SavesPath(const std::string& file) {
        return engine::Files::Join(engine::Files::Join(engine::Application::PersistentDataPath(), "saves"),
                                   file);
    }

    // The info lines logged since the log was last cleared.
    static std::vector<std::string> InfoLines() {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::Recent()) {
            if (line.level == engine::LogLevel::Info) out.push_back(line.text);
        }
        return out;
    }

    // Each expected line is the start of the logged line at the same place.
    static void ExpectLines(const std::vector<std::string>& expected) {
        const std::vector<std::string> lines = InfoLines();
        std::string all;
        for (const auto& l : lines)
            all += "\n  " + l;
        ASSERT_EQ(lines.size(), expected.size()) << all;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].starts_with(expected[i]))
                << "line " << i << " is \"" << lines[i] << "\", not \"" << expected[i] << "\"" << all;
        }
    }

    std::string cloud;
    Device a;
    Device b;
    engine::DateTime clock{2024, 3, 5, 12, 0, 0};
};

}  // namespace testdevices
