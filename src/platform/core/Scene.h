#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

class SceneObject;

// A loaded scene: its root objects. The engine also keeps one scene for the objects kept across loads.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(size_t index) const { return roots_[index].get(); }

private:
    friend class Engine;
    friend class SceneObject;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    bool IsDone() const { return state_ && state_->done; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    bool Valid() const { return static_cast<bool>(state_); }
    // Called once when the load completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    friend class Engine;
    struct State {
        std::string sceneName;
        bool done = false;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

// Scenes are builder functions registered by name; loading one replaces the active scene (single-scene
// mode) at the end of a later frame, keeping only the objects marked as kept across loads.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    static AsyncOperation LoadSceneAsync(const std::string& name);
    static Scene& ActiveScene();
    static Scene& KeptScene();
    // Raised after a scene has been built and its objects created.
    static Event<const std::string&>& OnSceneLoaded();
    static void ClearRegistry();

private:
    // The engine's frame switches scenes: it takes the load that is due, builds it and finishes it.
    friend class Engine;
    static AsyncOperation TakeDueLoad();
    static Builder BuilderOf(const std::string& name);
    static void FinishLoad(AsyncOperation& op);
    static void CancelLoad();
};

}  // namespace engine
