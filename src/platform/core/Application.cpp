/*
 * Holds the process-wide paths, link handler and start-up hooks behind a static class. The state
 * sits in one function-local object, built at first use, so static initialisers elsewhere may
 * already add hooks. Hooks run in the order they were added.
 */
#include "platform/core/Application.h"

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
struct AppState {
    std::string persistent;
    std::string resources = TUSKVALE_RESOURCES_DIR;
    std::function<bool(const std::string&)> urlHandler;
    std::vector<std::function<void()>> before, after;
};
AppState& A() {
    static AppState state;
    return state;
}

// The first variable that is set and not empty wins; with just HOME=/home/me the result is
// /home/me/.local/share/tuskvale. The last resort is relative, so it depends on the working
// directory.
std::string DefaultDataPath() {
    if (const char* env = std::getenv("TUSKVALE_DATA"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tuskvale";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tuskvale";
    return "tuskvale-data";
}
}  // namespace

namespace {
#ifdef TUSKVALE_RELEASE_BUILD
bool developmentBuild = false;
#else
bool developmentBuild = true;
#endif
}  // namespace

bool Application::IsDevelopmentBuild() { return developmentBuild; }
void Application::SetDevelopmentBuild(bool development) { developmentBuild = development; }

const std::string& Application::ProductName() {
    static const std::string name = "Tuskvale";
    return name;
}

const std::string& Application::Version() {
    static const std::string version = TUSKVALE_VERSION;
    return version;
}

const std::string& Application::PersistentDataPath() {
    auto& a = A();
    // An empty string means "not chosen yet", so setting an empty path brings the default back at
    // the next call.
    if (a.persistent.empty()) a.persistent = DefaultDataPath();
    return a.persistent;
}
void Application::SetPersistentDataPath(std::string path) { A().persistent = std::move(path); }
const std::string& Application::ResourcesPath() { return A().resources; }
void Application::SetResourcesPath(std::string path) { A().resources = std::move(path); }

void Application::Quit() { Engine::RequestQuit(); }

bool Application::OpenURL(const std::string& url) {
    Log::Info("Open URL: " + url);
    return A().urlHandler ? A().urlHandler(url) : false;
}
void Application::SetUrlHandler(std::function<bool(const std::string&)> handler) { A().urlHandler = std::move(handler); }

void Application::AddBeforeFirstSceneHook(std::function<void()> hook) { A().before.push_back(std::move(hook)); }
void Application::AddAfterFirstSceneHook(std::function<void()> hook) { A().after.push_back(std::move(hook)); }
void Application::RunBeforeFirstSceneHooks() {
    // A hook must not add to the list being run, because push_back may move the elements under
    // this loop. Hooks stay listed after a run, so a second run calls them again unless
    // ClearStartupHooks came first.
    for (auto& hook : A().before) hook();
}
void Application::RunAfterFirstSceneHooks() {
    for (auto& hook : A().after) hook();
}
void Application::ClearStartupHooks() {
    A().before.clear();
    A().after.clear();
}

}  // namespace engine
