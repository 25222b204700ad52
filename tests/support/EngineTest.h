#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"

namespace testsupport {

// A clean engine for every test: no objects, time at zero, a fresh temporary data folder, repeatable
// ids and random numbers.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs headless frames of 1/60 s.
    static void Frames(int64_t n) { engine::Engine::RunFrames(n); }
    const std::string& DataDir() const { return dataDir_; }
    // True when the log has a line containing `text` since the test began.
    static bool Logged(const std::string& text);
    // A folder in which no file can be created, or empty when this user can write everywhere (the
    // caller then skips). As root, permissions don't hold, so a system folder that refuses new files
    // stands in.
    std::string ReadOnlyFolder() const;

private:
    std::string dataDir_;
};

}  // namespace testsupport
