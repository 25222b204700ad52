#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Process-wide facts and settings of the running game.
class Application {
public:
    static const std::string& ProductName();
    static const std::string& Version();
    static bool IsMobilePlatform() { return false; }
    // A development build keeps the developer tools (the console); the Release build that ships leaves
    // them out. The default follows the build configuration; tests may change it.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
    static bool IsHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }

    // The per-user persistent data folder (saves, preferences, logs).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder of the shipped resources (data assets, localisation, sounds).
    static const std::string& ResourcesPath();
    static void SetResourcesPath(std::string path);

    // Frames per second the loop aims for; 0 or less runs unpaced. Vertical sync is off.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static constexpr int kDefaultTargetFrameRate = 60;

    static void Quit();

    // Opens an external link (the mail link of the bug report). The desktop back end hands it to the
    // system; headless it is only logged. Returns whether a handler took it.
    static bool OpenURL(const std::string& url);
    static void SetUrlHandler(std::function<bool(const std::string&)> handler);

    // Start-up hooks: before the first scene loads, and once it has loaded.
    static void AddBeforeFirstSceneHook(std::function<void()> hook);
    static void AddAfterFirstSceneHook(std::function<void()> hook);
    static void RunBeforeFirstSceneHooks();
    static void RunAfterFirstSceneHooks();
    static void ClearStartupHooks();

private:
    static inline bool headless_ = false;
    static inline int targetFrameRate_ = kDefaultTargetFrameRate;
};

}  // namespace engine
