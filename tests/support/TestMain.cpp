#include <gtest/gtest.h>

#include <cstdlib>

#include "GameMain.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Log lines stay quiet unless asked for; tests read them through Log::Recent.
    engine::Log::SetEcho(std::getenv("TUSKVALE_TEST_LOG") != nullptr);
    game::RegisterContent();
    return RUN_ALL_TESTS();
}
