/*
 * Keeps scene builders by name and one slot for a pending load. LoadSceneAsync fills the slot and
 * notes the frame, TakeDueLoad hands it over in a later frame, and FinishLoad marks it done, runs
 * its callbacks and then raises the loaded event. The caller's AsyncOperation shares its State
 * with the one in the slot, which is how the caller sees the load complete.
 */
#include "platform/core/Scene.h"

#include <map>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
struct SceneRegistry {
    std::map<std::string, SceneManager::Builder> builders;
    AsyncOperation pendingLoad;
    int64_t pendingLoadFrame = 0;
    Event<const std::string&> loaded;
};

SceneRegistry& R() {
    static SceneRegistry registry;
    return registry;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    R().builders[name] = std::move(builder);
}
bool SceneManager::Exists(const std::string& name) {
    return R().builders.count(name) > 0;
}
void SceneManager::ClearRegistry() {
    R().builders.clear();
}
Scene& SceneManager::ActiveScene() {
    return Engine::Active();
}
Scene& SceneManager::KeptScene() {
    return Engine::Kept();
}
Event<const std::string&>& SceneManager::OnSceneLoaded() {
    return R().loaded;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!state_ || !callback) return;
    if (state_->done) {
        callback();
    } else {
        state_->callbacks.push_back(std::move(callback));
    }
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    auto& r = R();
    AsyncOperation op;
    op.state_ = std::make_shared<AsyncOperation::State>();
    op.state_->sceneName = name;
    if (!Exists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return op;  // never completes, as a missing scene never loads
    }
    // There is one slot, so a later request takes the place of a load still pending.
    r.pendingLoad = op;
    r.pendingLoadFrame = Time::FrameCount();
    return op;
}

AsyncOperation SceneManager::TakeDueLoad() {
    auto& r = R();
    // A load asked for in this frame switches in the next one.
    if (!r.pendingLoad.Valid() || Time::FrameCount() <= r.pendingLoadFrame) return {};
    // Emptying the slot hands each load over once: one asked for in frame 7 is held back during 7
    // and taken in 8.
    return std::exchange(r.pendingLoad, {});
}

SceneManager::Builder SceneManager::BuilderOf(const std::string& name) {
    return R().builders[name];
}

void SceneManager::FinishLoad(AsyncOperation& op) {
    op.state_->done = true;
    auto callbacks = std::move(op.state_->callbacks);
    for (auto& cb : callbacks)
        cb();
    R().loaded.Invoke(op.state_->sceneName);
}

void SceneManager::CancelLoad() {
    R().pendingLoad = {};
}

}  // namespace engine
