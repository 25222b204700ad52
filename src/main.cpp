/*
 * Parses the command line, makes the chosen backend and runs the game on it. The exit code is 2
 * for bad options, 1 when the backend cannot be made, 0 after the help text, and otherwise what
 * RunGame returns.
 */
#include <cstdio>
#include <exception>
#include <memory>

#include "GameMain.h"
#include "platform/core/Backend.h"
#include "platform/sdl/SdlBackend.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = game::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tuskvale: %s\n%s", error.c_str(), game::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(game::Usage().c_str(), stdout);
        return 0;
    }
    // Owned here, so the backend outlives RunGame, which gets it by reference.
    std::unique_ptr<engine::Backend> backend;
    // The try covers only the making of the backend, so the hint about --headless is not printed
    // here for an error from the game itself.
    try {
        if (options->headless) {
            backend = std::make_unique<engine::HeadlessBackend>();
        } else {
            backend = std::make_unique<engine::SdlBackend>(engine::SdlBackend::Options{options->width, options->height, "Tuskvale"});
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tuskvale: %s (try --headless)\n", e.what());
        return 1;
    }
    return game::RunGame(*backend, *options);
}
