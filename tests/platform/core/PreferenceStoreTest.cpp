/*
 * Checks that preferences are read from and written to preferences.json in the current data
 * folder, also when that file is damaged or cannot be written. The tests steer the store through
 * Application::SetPersistentDataPath: setting another path makes it read the file found there, so
 * a file must be prepared before its folder is selected. Leaving a folder and coming back shows
 * that a value came from disk and not from memory. Failures are followed through return values,
 * the error callback and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "support/EngineTest.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public testsupport::EngineTest {};

TEST_F(PreferenceStoreTest, ValuesLastInTheirDataFolder) {
    EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), "none");
    PreferenceStore::SetString("lastUser", "Ada");
    PreferenceStore::SetInt("quality", 2);
    PreferenceStore::SetFloat("volume", 0.25f);
    // Another folder has its own values; coming back reads the file again.
    engine::Application::SetPersistentDataPath(engine::Files::Join(DataDir(), "other"));
    EXPECT_FALSE(PreferenceStore::HasKey("lastUser"));
    // The values set above must be on disk by now, since nothing in the test asks for a save.
    engine::Application::SetPersistentDataPath(DataDir());
    EXPECT_EQ(PreferenceStore::GetString("lastUser"), "Ada");
    EXPECT_EQ(PreferenceStore::GetInt("quality"), 2);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PreferenceStore::GetInt("lastUser", -1), -1) << "a value of another kind reads as the fallback";
    PreferenceStore::DeleteKey("lastUser");
    EXPECT_FALSE(PreferenceStore::HasKey("lastUser"));
}

// A damaged file keeps what can still be read of it (the player's "lastUser" survives a cut) and is
// renamed aside before anything is written in its place.
TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideWithWhatCanStillBeRead) {
    // A value counts only when its end was seen. In "quality":12 the cut could have hidden more
    // digits, so it is dropped, while the comma after "quality":2 proves that number whole. An
    // open text such as "Ada without its closing quote is dropped as well. The "quality":3 nested
    // in the list must not pass for the outer one, which is 2.
    const struct {
        const char* what;
        std::string text;
        const char* lastUser;  // what reads back; "none" when nothing does
        int quality;           // -1 when not recovered
    } cases[] = {
        {"cut inside a text", R"({"lastUser":"Ada","quality":2,"volume":0.5,"lang":"fr)", "Ada", 2},
        {"cut inside a number", R"({"lastUser":"Ada","quality":12)", "Ada", -1},
        {"cut after a nested value", R"({"lastUser":"Ada","list":[1,{"quality":3}],"quality":2,)", "Ada", 2},
        {"cut after a number", R"({"quality":2,"lastUser":"Ada)", "none", 2},
        {"cut inside a name", R"({"lastUser":)", "none", -1},
        {"not text at all", std::string("\x00\x13\xff{", 4), "none", -1},
        {"no set of values", R"(["lastUser","Ada"])", "none", -1},
    };
    // Numbers the folders from "1"; folder "1" is used again after the loop.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in a data folder of its own, read fresh.
        const std::string data = engine::Files::Join(DataDir(), std::to_string(++n));
        const std::string file = engine::Files::Join(data, "preferences.json");
        engine::Files::CreateDirectories(data);
        engine::Files::WriteAtomic(file, c.text);
        // Selected only after the file is written, so the first read meets the damaged text.
        engine::Application::SetPersistentDataPath(data);

        EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), c.lastUser);
        EXPECT_EQ(PreferenceStore::GetInt("quality", -1), c.quality);
        EXPECT_TRUE(Logged("The preferences file '" + file + "' cannot be read"));
        EXPECT_EQ(engine::Files::ReadAll(file), c.text) << "nothing is written by reading";

        // The first write moves the damaged file aside, then stores the recovered values together
        // with the new one.
        EXPECT_TRUE(PreferenceStore::SetInt("music", 3));
        EXPECT_EQ(engine::Files::ReadAll(file + ".unreadable"), c.text);
        EXPECT_TRUE(Logged("is kept as '" + file + ".unreadable'"));
        // Leaving and returning drops what is in memory, so the next reads show what was written.
        engine::Application::SetPersistentDataPath(DataDir());
        engine::Application::SetPersistentDataPath(data);
        EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), c.lastUser)
            << "the recovered values are written";
        EXPECT_EQ(PreferenceStore::GetInt("music"), 3);
    }
    // A second damaged file does not replace the first one kept aside.
    const std::string data = engine::Files::Join(DataDir(), "1");
    // Folder "1" already holds preferences.json.unreadable from the loop, so this second damaged
    // file has to take the name ending in "-2", and the first copy must still hold its old text.
    engine::Files::WriteAtomic(engine::Files::Join(data, "preferences.json"), "{");
    engine::Application::SetPersistentDataPath(DataDir());
    engine::Application::SetPersistentDataPath(data);
    EXPECT_TRUE(PreferenceStore::SetInt("music", 4));
    EXPECT_EQ(engine::Files::ReadAll(engine::Files::Join(data, "preferences.json.unreadable-2")), "{");
    EXPECT_EQ(engine::Files::ReadAll(engine::Files::Join(data, "preferences.json.unreadable")),
              cases[0].text);
}

// A change that cannot be written is reported, naming the path, and not kept; nothing is thrown.
TEST_F(PreferenceStoreTest, UnwritableStoresReportTheirPath) {
    const std::string folderInPlace = engine::Files::Join(DataDir(), "folder");
    // A directory bearing the file's own name stands in the way of both reading and replacing it.
    engine::Files::CreateDirectories(engine::Files::Join(folderInPlace, "preferences.json"));
    const std::string dataIsAFile = engine::Files::Join(DataDir(), "a-file");
    engine::Files::WriteAtomic(dataIsAFile, "x");
    struct Case {
        const char* what;
        std::string data;
        std::string message;
    };
    std::vector<Case> cases = {
        {"a folder named preferences.json", folderInPlace, "is a folder, not a file"},
        {"data folder that is a file", dataIsAFile, "'" + dataIsAFile + "' is a file, not a folder"},
    };
    // Where no read-only folder can be had, the name is empty and the case is left out. The
    // expected message stops at the dot, so the rest of the file name it mentions is not checked.
    if (const std::string readOnly = ReadOnlyFolder(); !readOnly.empty())
        cases.push_back({"read-only data folder", readOnly, "Could not create '" + readOnly + "/."});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Application::SetPersistentDataPath(c.data);
        // Messages of the previous case would otherwise satisfy the checks below, or spoil the one
        // that "ends early" is absent.
        engine::Log::ClearRecent();
        EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), "none");
        int errors = 0;
        // Starts as true, so that a call which never assigns its result fails the check after it.
        bool kept = true;
        EXPECT_NO_THROW(kept = PreferenceStore::SetString("lastUser", "Ada", [&] { ++errors; }));
        EXPECT_FALSE(kept);
        // The callback has run by the time SetString returns, and exactly once.
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(Logged("Could not write the preferences file '" + c.data + "/preferences.json'"));
        EXPECT_TRUE(Logged(c.message));
        EXPECT_FALSE(Logged("ends early"));
        EXPECT_FALSE(PreferenceStore::HasKey("lastUser")) << "a value that could not be written is not kept";
    }
    // The failed writes must not have removed or replaced what stood in their way.
    EXPECT_TRUE(std::filesystem::is_directory(engine::Files::Join(folderInPlace, "preferences.json")));
    EXPECT_EQ(engine::Files::ReadAll(dataIsAFile), "x");
}

}  // namespace
