/*
 * Resets the engine around a test and gives the test fixed seeds and a data folder of its own.
 * SetUp chooses the folder, TearDown deletes it, and ReadOnlyFolder builds inside it, so that
 * helper needs SetUp to have run.
 */
#include "support/EngineTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace testsupport {

void EngineTest::SetUp() {
    engine::Engine::Reset();
    engine::IdRandom::SeedForTests(1234);
    engine::Random::Seed(42);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Parameterized tests have slashes in their names; "Sizes/Grid.Fits/0" becomes
        // "Sizes_Grid.Fits_0", a single folder instead of nested ones.
        if (c == '/') c = '_';
    }
    // The process id keeps test processes running at the same time out of each other's folders.
    dataDir_ =
        (std::filesystem::temp_directory_path() / ("tuskvale-test-" + std::to_string(::getpid())) / name)
            .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
}

void EngineTest::TearDown() {
    engine::Engine::Reset();
    // With an error code the removal doesn't throw, so a failed clean-up can't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string EngineTest::ReadOnlyFolder() const {
    std::string folder = "/sys";
    if (::geteuid() != 0) {
        folder = dataDir_ + "/read-only";
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const std::string probe = folder + "/.probe";
    // Permission bits alone prove little, so the folder counts as read-only only when creating a
    // file there really fails.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return folder;
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool EngineTest::Logged(const std::string& text) {
    for (const auto& line : engine::Log::Recent()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testsupport
