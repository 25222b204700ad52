/*
 * Turns the command line into launch options and carries the game from there to its exit code.
 * ParseOptions checks the words and touches nothing but its result and the error text; RunGame
 * hands the options to StartGame, attaches the autoplay driver if asked, and runs the frame loop
 * with the limits from FrameLoopOptions. StartGame applies paths, headless mode, seed and account
 * before it registers content and runs the first hooks, since those may depend on them. It returns
 * an exit code on failure and an empty optional when the frames can begin.
 */
#include "GameMain.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

#include "content/Content.h"
#include "devtools/autoplay/Autoplay.h"
#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/PlayGames.h"

namespace game {

namespace {
// Accepts the text only if the number takes up all of it: "12" passes, while "12x", "+12", " 12"
// and "" fail, as does a value too large for T. On "12x" out has already become 12, so callers
// must drop it when the result is false.
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// Plain text that is not derived from ParseOptions: an option, limit or default changed elsewhere
// has to be changed here by hand.
std::string Usage() {
    return "Usage: tuskvale [options]\n"
           "  --data DIR            folder for saves and preferences (default: $TUSKVALE_DATA or "
           "~/.local/share/tuskvale)\n"
           "  --resources DIR       folder of the game's data assets (default: the source tree's "
           "resources/)\n"
           "  --headless            run without a window or sound\n"
           "  --frames N            quit after N frames\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --screenshot PATH     save a PNG of the window after --screenshot-frame frames (default 60)\n"
           "  --screenshot-frame N  the frame to capture\n"
           "  --player NAME         the local account that signs in (default: the system user name)\n"
           "  --guest               start as the guest (the automatic sign-in is cancelled)\n"
           "  --autoplay N          play N bounties through the real screens, one line per bounty, then "
           "quit\n"
           "  --autoplay-spend      with --autoplay: buy weapons, skills and skins between bounties\n"
           "  --autoplay-pictures DIR  with --autoplay in the window: a PNG of every screen before its "
           "button\n"
           "                        is pressed\n"
           "  --help                this text\n";
}

// Gives the options, or an empty optional with the reason in error. The caller has to pass error
// in empty, because several branches set their own message only if none is there yet. A repeated
// option overwrites the earlier value, and parsing goes on after --help, so an unknown word behind
// it is still an error.
std::optional<LaunchOptions> ParseOptions(int argc, const char* const* argv, std::string& error) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next word as the value and moves i past it, so the loop does not read it as an
        // option. Whatever follows is taken, even a word with a dash: "--seed -5" reaches the
        // number check, which refuses it as unsigned.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = "missing value after " + arg;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--guest") {
            o.guest = true;
        } else if (arg == "--player") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (!*v) {
                error = "--player needs a name";
                return std::nullopt;
            }
            o.player = v;
        } else if (arg == "--data") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.dataPath = v;
        } else if (arg == "--resources") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.resourcesPath = v;
        } else if (arg == "--autoplay") {
            const char* v = value();
            if (!v || !ParseNumber(v, o.autoplay) || o.autoplay < 1) {
                // A missing value has already left its own message through value(), which this
                // more general one must not replace.
                if (error.empty()) error = "--autoplay needs a number of bounties from 1";
                return std::nullopt;
            }
        } else if (arg == "--autoplay-spend") {
            o.autoplaySpend = true;
        } else if (arg == "--autoplay-pictures") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.autoplayPictures = v;
        } else if (arg == "--frames") {
            const char* v = value();
            // Zero is accepted but negative counts are refused, because FrameLoopOptions reads a
            // negative count as no limit given.
            if (!v || !ParseNumber(v, o.frames) || o.frames < 0) {
                if (error.empty()) error = "--frames needs a number of frames";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            const char* v = value();
            // Parsed into a local because o.seed is optional; it stays empty without the option,
            // and StartGame then does not seed.
            uint64_t seed = 0;
            if (!v || !ParseNumber(v, seed)) {
                if (error.empty()) error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--size") {
            const char* v = value();
            if (!v) return std::nullopt;
            const char* x = std::strchr(v, 'x');
            // Splits at the first x: "800x600" gives "800" here and "600" from x + 1. Without an x
            // the width is empty and the test below stops at !x before it would use x + 1.
            // "800x600x2" fails because "600x2" is not wholly a number; 64 is the smallest side
            // accepted.
            std::string w(v, x ? static_cast<size_t>(x - v) : 0);
            if (!x || !ParseNumber(w.c_str(), o.width) || !ParseNumber(x + 1, o.height) || o.width < 64 ||
                o.height < 64) {
                error = "--size needs WIDTHxHEIGHT, for example 1280x720";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.screenshotPath = v;
        } else if (arg == "--screenshot-frame") {
            const char* v = value();
            if (!v || !ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 1) {
                if (error.empty()) error = "--screenshot-frame needs a frame number from 1";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return o;
}

// Registers the content at most once per process, however often the game is started. The flag is a
// plain bool without a lock, so calls must not come from several threads at once.
void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    content::RegisterAll();
}

// Prepares the game and asks for the first scene, but runs no frames; that is left to the caller,
// as the frame loop in RunGame does.
std::optional<int> StartGame(bool headless, const LaunchOptions& options) {
    using namespace engine;
    const auto started = std::chrono::steady_clock::now();
    if (!options.dataPath.empty()) Application::SetPersistentDataPath(options.dataPath);
    if (!options.resourcesPath.empty()) Application::SetResourcesPath(options.resourcesPath);
    Application::SetHeadless(headless);
    // Seeded before content and hooks, so random numbers drawn during start-up already follow the
    // seed.
    if (options.seed) Random::Seed(*options.seed);
    // Without --guest the second value stays empty instead of false, so the account setup can tell
    // "not said" from an explicit answer.
    services::PlayGames::ConfigureLocalAccount(
        {options.player, options.guest ? std::optional<bool>(true) : std::nullopt});
    Log::Info("Tuskvale " + Application::Version() + ", data folder " + Application::PersistentDataPath());
    // Without a data folder that takes files nothing could be saved; what killed writes left behind goes.
    try {
        Files::RequireWritableFolder(Application::PersistentDataPath());
    } catch (const std::exception& e) {
        Log::Error(std::string("The data folder cannot be used: ") + e.what());
        return 1;
    }
    Files::RemoveStaleTemporaries(Application::PersistentDataPath(), true);
    // An exception from the content or the hooks becomes a log line and exit code 1, before any
    // scene is asked for. Callbacks that run later are outside this try.
    try {
        RegisterContent();
        Application::RunBeforeFirstSceneHooks();
    } catch (const std::exception& e) {
        Log::Error(std::string("Start-up failed: ") + e.what());
        return 1;
    }
    static Subscription sceneLog;  // one log line per scene, however often the game is started
    SceneManager::OnSceneLoaded().Unsubscribe(sceneLog);
    // The start time is captured by value because the callback outlives this call.
    sceneLog = SceneManager::OnSceneLoaded().Subscribe([started](const std::string& name) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        Log::Info(fmt::format("Scene \"{}\" opened at frame {}, {} ms after start", name, Time::FrameCount(),
                              ms.count()));
    });
    // The hooks for after the first scene hang on the completion of the load, so they need not
    // have run when StartGame returns.
    SceneManager::LoadSceneAsync(content::kFirstScene).OnCompleted([] {
        Application::RunAfterFirstSceneHooks();
    });
    return std::nullopt;
}

// A screenshot without a frame limit ends the run at the frame captured: with --screenshot-frame
// 90 and a negative frame count the limit becomes 90. A limit that was given is kept.
engine::RunOptions FrameLoopOptions(const LaunchOptions& options) {
    engine::RunOptions run;
    run.maxFrames = options.frames;
    if (!options.screenshotPath.empty()) {
        run.screenshotPath = options.screenshotPath;
        run.screenshotFrame = options.screenshotFrame;
        if (run.maxFrames < 0) run.maxFrames = options.screenshotFrame;
    }
    return run;
}

// Returns StartGame's code if start-up failed, 1 if autoplay was asked for and did not succeed,
// and 0 otherwise.
int RunGame(engine::Backend& backend, const LaunchOptions& options) {
    using namespace engine;
    if (auto exit = StartGame(backend.IsHeadless(), options)) return *exit;
    engine::Ref<devtools::Autoplay> autoplay;
    if (options.autoplay > 0) {
        // Each line is flushed at once, so a program reading the output through a pipe sees a
        // bounty's line when it is reported and not at the end.
        autoplay = &devtools::Autoplay::Start(options.autoplay, [](const std::string& line) {
            std::fputs((line + "\n").c_str(), stdout);
            std::fflush(stdout);
        });
        autoplay->spend = options.autoplaySpend;
        if (!options.autoplayPictures.empty()) {
            const std::string folder = options.autoplayPictures;
            Files::CreateDirectories(folder);
            // Called during later frames, so the folder is copied into the callback, while the
            // backend is held by reference and has to outlive the driver.
            autoplay->picture = [&backend, folder](const std::string& name) {
                backend.SaveScreenshot(Files::Join(folder, name + ".png"));
            };
        }
    }
    // Returns when the game has ended, so the driver and its callbacks must be in place before
    // this call.
    Engine::Run(backend, FrameLoopOptions(options));
    // The driver quit the game stuck, or the game quit before it had played everything.
    if (options.autoplay > 0 && !(autoplay && autoplay->succeeded)) return 1;
    return 0;
}

}  // namespace game
