/*
 * Checks how sound assets written as JSON are read from a resources folder and how a missing sound
 * is reported. SetUp points the application at a temporary folder holding one generated WAV file,
 * each test writes its own JSON there through Asset, and AssetDatabase loads it back. The
 * resources path and the asset cache are global, so TearDown clears the cache and restores the
 * path.
 */
#include <string>

#include "app/audio/ClipInfoAsset.h"
#include "app/audio/ClipInfoOnDemandAsset.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "support/EngineTest.h"

namespace {

using Utilities::Audio::ClipInfoAsset;
using Utilities::Audio::ClipInfoOnDemandAsset;

// A resources folder of its own: one sound and the assets written by each test.
class ClipInfoAssetTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Remembered before the path is replaced, because TearDown has to put it back for the
        // tests that follow.
        previous_ = engine::Application::ResourcesPath();
        root_ = DataDir() + "/resources";
        engine::Files::CreateDirectories(root_ + "/Sounds");
        engine::Files::CreateDirectories(root_ + "/Data");
        // 800 samples at 8000 per second on one channel last 0.1 seconds, the length the first
        // test expects back.
        const engine::AudioClip clip("shot", 8000, 1, std::vector<float>(800, 0.25f));
        engine::Files::WriteAtomic(root_ + "/Sounds/Shot.wav", engine::WavFile::Encode(clip));
        engine::Application::SetResourcesPath(root_);
        engine::AssetDatabase::ClearCache();
    }
    void TearDown() override {
        // Cleared while leaving as well as on entry, so that assets loaded from this folder are
        // not served to a later test under the same name.
        engine::AssetDatabase::ClearCache();
        engine::Application::SetResourcesPath(previous_);
        EngineTest::TearDown();
    }
    void Asset(const std::string& name, const std::string& json) {
        engine::Files::WriteAtomic(root_ + "/Data/" + name + ".json", json);
    }

private:
    std::string previous_, root_;
};

TEST_F(ClipInfoAssetTest, SoundFieldsAreClipPaths) {
    Asset("Shot",
          R"({"$type": "ClipInfoAsset", "clip": {"clip": "Sounds/Shot", "volume": 0.5, "delay": 0.25}})");
    auto shot = engine::AssetDatabase::Load<ClipInfoAsset>("Data/Shot");
    ASSERT_TRUE(shot->clip.Clip());
    EXPECT_NEAR(shot->clip.Clip()->Length(), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(shot->clip.volume, 0.5f);
    // The JSON gives no pitch, so this is the default.
    EXPECT_FLOAT_EQ(shot->clip.pitch, 1.0f);
    // The wait is the 0.25 delay plus the 0.1 clip length plus a further 0.1, which makes 0.45
    // seconds.
    EXPECT_NEAR(shot->clip.StopWait().amount, 0.25 + 0.1 + 0.1, 1e-6);

    Asset("Ost", R"({"$type": "ClipInfoOnDemandAsset", "clipReference": "Sounds/Shot"})");
    auto ost = engine::AssetDatabase::Load<ClipInfoOnDemandAsset>("Data/Ost");
    // The on-demand asset keeps the path as its reference, where the asset above holds the loaded
    // clip.
    EXPECT_EQ(ost->clipReference.assetId, "Sounds/Shot");
}

TEST_F(ClipInfoAssetTest, AMissingSoundFailsNamingTheAssetAndTheFile) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"Loaded", R"({"$type": "ClipInfoAsset", "clip": {"clip": "Sounds/Gone"}})"},
        {"OnDemand", R"({"$type": "ClipInfoOnDemandAsset", "clipReference": "Sounds/Gone"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Asset(c.name, c.json);
        try {
            // Both rows are requested as ClipInfoAsset although the second one's JSON names the
            // on-demand type; in either case the missing WAV must surface during the load.
            engine::AssetDatabase::Load<ClipInfoAsset>(std::string("Data/") + c.name);
            // Reached only when the load did not throw; without it a silent success would pass the
            // test.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string(c.name) + ".json"), std::string::npos) << message;
            EXPECT_NE(message.find("Sounds/Gone.wav"), std::string::npos) << message;
        }
    }
}

}  // namespace
