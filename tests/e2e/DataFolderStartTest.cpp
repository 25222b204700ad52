#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameMain.h"
#include "platform/core/Backend.h"
#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "support/EngineTest.h"

namespace {

using engine::Files;

class DataFolderStartTest : public testsupport::EngineTest {
protected:
    int Start(const std::string& data) {
        game::LaunchOptions options;
        options.dataPath = data;
        options.headless = true;
        options.frames = 1;
        engine::HeadlessBackend backend;
        return game::RunGame(backend, options);
    }
};

// A data folder the game cannot write in ends the start with exit code 1 and says why.
TEST_F(DataFolderStartTest, AnUnusableDataFolderEndsTheStart) {
    const std::string file = Files::Join(DataDir(), "a-file");
    Files::WriteAtomic(file, "x");
    std::vector<std::string> unusable = {file, Files::Join(file, "data")};
    if (const std::string readOnly = ReadOnlyFolder(); !readOnly.empty()) unusable.push_back(readOnly);
    for (const std::string& data : unusable) {
        SCOPED_TRACE(data);
        EXPECT_EQ(Start(data), 1);
        EXPECT_TRUE(Logged("The data folder cannot be used: ")) << "said on the console too";
        EXPECT_TRUE(Logged("'" + data + "'"));
    }
    EXPECT_EQ(Files::ReadAll(file), "x");
}

// A usable one is created when missing, and temporary files that killed saves left in it are gone
// once the game has started.
TEST_F(DataFolderStartTest, StartRemovesWhatKilledSavesLeftBehind) {
    const std::string data = Files::Join(DataDir(), "new");
    Files::CreateDirectories(Files::Join(data, "saves"));
    const std::string left =
        Files::Join(data, "saves/.save.json." + engine::Guid::NewGuid().ToString() + ".tmp");
    Files::WriteAtomic(left, "half a save");
    EXPECT_EQ(Start(data), 0);
    EXPECT_FALSE(std::filesystem::exists(left));
}

}  // namespace
