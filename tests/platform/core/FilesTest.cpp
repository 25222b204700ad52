/*
 * Runs atomic writes, temporary-file clean-up and folder checks against a real file system. A
 * write goes to a temporary file first and is renamed over its target, so a killed process can
 * leave that file behind; the tests stage such leftovers and check which go and which stay. One
 * test forks a second process to hold a write open, which ties this code to POSIX calls.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::Files;

class FilesTest : public testsupport::EngineTest {
protected:
    std::string Path(const std::string& name) const { return Files::Join(DataDir(), name); }
    // Mirrors the name a write gives its temporary file: a dot, the target's name, a dot, a fresh
    // GUID and '.tmp'.
    static std::string Temporary(const std::string& file) {
        return "." + file + "." + engine::Guid::NewGuid().ToString() + ".tmp";
    }
    // Names in the folder (not below it), sorted.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

// A process killed inside a save leaves its temporary file behind. The next write of that file removes
// it, but only once its writer is gone, and nothing that is not a temporary file of that same file.
TEST_F(FilesTest, TemporaryFilesOfKilledWritesAreRemoved) {
    const std::string target = Path("save.json");
    Files::WriteAtomic(target, "first");

    // A second process stops inside its write, after the data is written and before the rename.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The hook is set in the child alone, since the fork gave it its own copy of the statics.
        // Pausing there keeps the temporary file complete, not yet renamed and owned by a live
        // process until the kill.
        Files::SetWriteFaultForTests([](const std::string&) {
            ::pause();
            return false;
        });
        try {
            Files::WriteAtomic(target, std::string(1 << 20, 'x'));
        } catch (...) {
        }
        ::_exit(0);
    }
    // A failed ASSERT returns from the test early; this destructor then kills and collects the
    // child, which would otherwise stay paused.
    struct Reap {
        pid_t pid;
        ~Reap() {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{writer};
    auto theirs = [&] {
        for (const auto& name : Names(DataDir()))
            if (name.starts_with(".save.json.") && name.ends_with(".tmp")) return name;
        return std::string();
    };
    // Waits about 500 * 10 ms = 5 s at most for the file to reach its full 1 MiB. Seeing the name
    // is not enough, because the child may still be writing the data.
    for (int i = 0; i < 500 && (theirs().empty() || fs::file_size(Path(theirs())) < (1u << 20)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string inUse = theirs();
    ASSERT_FALSE(inUse.empty());

    Files::WriteAtomic(target, "second");
    EXPECT_TRUE(fs::exists(Path(inUse))) << "a write still on its way is left alone";

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // The child is already collected, so its pid could be given to another process; 0 keeps the
    // destructor from signalling it.
    reap.pid = 0;
    // These miss the pattern in one way apiece: no GUID, no leading dot, 36 characters that are
    // not a GUID, an extra suffix, another target's name.
    const std::vector<std::string> foreign = {".save.json.tmp",
                                              "save.json." + engine::Guid::NewGuid().ToString() + ".tmp",
                                              ".save.json.not-a-guid-at-all-not-a-guid-at-all-.tmp",
                                              Temporary("save.json") + ".bak", Temporary("other.json")};
    for (const auto& name : foreign)
        Files::WriteAtomic(Path(name), "keep me");
    // A matching name is not enough: this must stay because a write leaves a file behind, not a
    // folder.
    const std::string folderNamedLikeOne = Temporary("save.json");
    fs::create_directory(Path(folderNamedLikeOne));

    Files::WriteAtomic(target, "third");
    const auto names = Names(DataDir());
    EXPECT_FALSE(Has(names, inUse)) << "the killed writer's file is gone";
    for (const auto& name : foreign)
        EXPECT_TRUE(Has(names, name)) << name;
    EXPECT_TRUE(Has(names, folderNamedLikeOne));
    EXPECT_EQ(Files::ReadAll(target), "third");
}

// At start-up every stale temporary file of the data folder goes, those of other files and in
// sub-folders too; nothing else does.
TEST_F(FilesTest, StartUpSweepRemovesOnlyStaleTemporaryFiles) {
    const std::string data = Path("data");
    Files::CreateDirectories(Files::Join(data, "saves/deeper"));
    Files::CreateDirectories(Path("elsewhere"));
    // One at the top, one in a sub-folder and one two levels down, each for a different target,
    // since this sweep is not tied to one file.
    const std::vector<std::string> stale = {Files::Join(data, Temporary("preferences.json")),
                                            Files::Join(data, "saves/" + Temporary("Ada_save.json")),
                                            Files::Join(data, "saves/deeper/" + Temporary("x"))};
    const std::vector<std::string> kept = {
        Files::Join(data, "preferences.json"), Files::Join(data, "saves/Ada_save.json"),
        Files::Join(data, "saves/.Ada_save.json.tmp"), Files::Join(data, "saves/notes.tmp"),
        Path("elsewhere/" + Temporary("y"))};
    for (const auto& path : kept)
        Files::WriteAtomic(path, "mine");
    for (const auto& path : stale)  // after, or the writes above would already sweep them
        Files::WriteAtomic(path, "left by a crash");
    // The temporary file in 'elsewhere' has a matching name, so it survives only if the sweep does
    // not follow this link out of the data folder.
    fs::create_directory_symlink(Path("elsewhere"), Files::Join(data, "linked"));

    EXPECT_EQ(Files::RemoveStaleTemporaries(data, true), 3);
    for (const auto& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_EQ(Files::ReadAll(path), "mine") << path;
}

// A folder where a file is expected, and a file where a folder is, are named as such.
TEST_F(FilesTest, FilesAndFoldersInTheWrongPlaceAreNamedInTheError) {
    Files::CreateDirectories(Path("a folder"));
    Files::WriteAtomic(Path("a file"), "x");
    // Turns a FileError into its text and lets other exceptions escape, which fails the test. An
    // action that succeeds yields 'no error', which matches none of the expected texts.
    auto message = [](auto&& action) -> std::string {
        try {
            action();
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    };
    const struct {
        const char* what;
        std::function<void()> action;
        std::string expected;
    } cases[] = {
        {"read a folder", [&] { Files::ReadAll(Path("a folder")); },
         fmt::format("'{}': it is a folder", Path("a folder"))},
        {"write a folder", [&] { Files::WriteAtomic(Path("a folder"), "x"); }, "it is a folder, not a file"},
        {"folder over a file", [&] { Files::CreateDirectories(Path("a file")); },
         fmt::format("'{}' is a file", Path("a file"))},
        {"data folder that is a file", [&] { Files::RequireWritableFolder(Path("a file")); },
         "is a file, not a folder"},
        {"data folder below a file", [&] { Files::RequireWritableFolder(Path("a file/data")); },
         Path("a file/data")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The streamed part is evaluated when the check fails and performs the action a second
        // time, so an action has to give the same result on repeat.
        EXPECT_NE(message(c.action).find(c.expected), std::string::npos) << message(c.action);
    }
    EXPECT_TRUE(fs::is_directory(Path("a folder")));
    EXPECT_EQ(Files::ReadAll(Path("a file")), "x");

    Files::RequireWritableFolder(Path("new/data"));
    EXPECT_TRUE(Names(Path("new/data")).empty()) << "created, and the write check leaves nothing";
    const std::string readOnly = ReadOnlyFolder();
    // Placed last so that a user who can write everywhere, such as root, still runs the checks
    // above before the skip.
    if (readOnly.empty()) GTEST_SKIP() << "this user can write in every folder";
    EXPECT_NE(message([&] { Files::RequireWritableFolder(readOnly); }).find("'" + readOnly + "'"),
              std::string::npos);
}

}  // namespace
