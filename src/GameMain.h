#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Backend;
struct RunOptions;
}  // namespace engine

namespace game {

// What the command line can set.
struct LaunchOptions {
    std::string
        dataPath;  // --data: the per-user data folder (else $TUSKVALE_DATA, else the user's data folder)
    std::string resourcesPath;     // --resources
    bool headless = false;         // --headless
    int64_t frames = -1;           // --frames N
    std::optional<uint64_t> seed;  // --seed N
    int width = 1280;              // --size WxH
    int height = 720;
    std::string screenshotPath;         // --screenshot PATH
    int64_t screenshotFrame = 60;       // --screenshot-frame N
    std::optional<std::string> player;  // --player NAME: the local account that signs in
    bool guest = false;                 // --guest: start as the guest (the sign-in is cancelled)
    int autoplay = 0;                   // --autoplay N: the playthrough driver plays N bounties
    bool autoplaySpend = false;         // --autoplay-spend: it buys in the shops between bounties
    std::string autoplayPictures;       // --autoplay-pictures DIR: a picture of each screen it presses on
    bool help = false;
};

// Reads the options; gives nothing and sets `error` when they are wrong.
std::optional<LaunchOptions> ParseOptions(int argc, const char* const* argv, std::string& error);
std::string Usage();

// Sets paths, the seed and the local account, registers the game's content, runs the start-up hook and
// starts loading the first scene: everything before the frame loop. Returns the exit code when the
// game cannot start. Each scene that opens is logged with its frame and the milliseconds since this call.
std::optional<int> StartGame(bool headless, const LaunchOptions& options);

// Sets paths and the seed, registers the game's content and runs the start-up hooks and the first scene
// on `backend` until the game quits. Returns the process exit code.
int RunGame(engine::Backend& backend, const LaunchOptions& options);

// The frame loop's limits the options ask for: --frames, and the screenshot (which ends the run once
// taken when no frame count is given).
engine::RunOptions FrameLoopOptions(const LaunchOptions& options);

// Registers the game's templates, scenes and asset classes (once per process; tests call it too).
void RegisterContent();

}  // namespace game
