#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Backend;

struct RunOptions {
    int64_t maxFrames = -1;        // stop after this many frames (-1: until quit)
    int64_t screenshotFrame = -1;  // save a screenshot after this frame
    std::string screenshotPath;
};

// The frame loop and the object model's bookkeeping. One per process; all calls on the main thread.
//
// Frame order: input -> fixed physics steps (PhysicsTick, then the physics world) -> OnFirstTick of new
// components -> Tick -> routines -> LateTick -> destroys and scene switches -> render.
class Engine {
public:
    // Deferred to the end of the frame and idempotent. Runs OnDeactivated, then OnRemoved.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    static void Destroy(SceneObject& object) { Destroy(&object); }
    static void Destroy(Component& component) { Destroy(&component); }
    // Keeps a root object (and its children) across scene loads.
    static void KeepAcrossScenes(SceneObject& object);
    static bool IsKeptAcrossScenes(const SceneObject& object);

    // One frame without a back end (tests); the headless frame time by default.
    static void Frame(double unscaledDelta = 1.0 / 60.0);
    static void Frame(double unscaledDelta, double realtimeNow);
    static void RunFrames(int64_t frames, double unscaledDelta = 1.0 / 60.0);
    // The main loop; returns when the window closes, Quit is asked or maxFrames have run.
    static void Run(Backend& backend, const RunOptions& options);
    static void RequestQuit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

    // A fresh start for the next test or duel: removes every object (with their hooks), routine and
    // queued callback, resets time and input, forgets the log's recent lines, the test clock and the
    // test write fault, puts the quality level, the target frame rate and the pointer back to their
    // defaults, then runs the reset steps added by other libraries. What was registered
    // (templates, scenes, asset classes, layers), the folders, the back end's screen and the random
    // sources stay as they are.
    static void Reset();
    // A platform library whose state outlives the objects adds how to reset it (once); Reset runs the
    // steps in the order they were added.
    static void AddResetStep(std::function<void()> step);

    // Objects made between BeginBuild and the matching EndBuild get their hooks only at the end, so a
    // template's components see the whole tree in OnCreated.
    static void BeginBuild();
    static void EndBuild();

    // Runs `callback` on the main thread `frames` frames from now (at least one). Thread-safe.
    static void Post(std::function<void()> callback, int frames = 1);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject([&](SceneObject& o) {
            if (!found && (includeInactive || o.ActiveInHierarchy())) found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject([&](SceneObject& o) {
            if (includeInactive || o.ActiveInHierarchy()) {
                for (T* t : o.GetComponents<T>())
                    out.push_back(t);
            }
        });
        return out;
    }
    // The first object with this name (or path "a/b") in the loaded scenes.
    static SceneObject* Find(std::string_view path);
    static void ForEachObject(const std::function<void(SceneObject&)>& visit);

    // The physics world subscribes here; raised once per fixed step after the PhysicsTick hooks.
    static Event<>& OnPhysicsStep();
    // Raised during the render step with nothing drawn yet (render passes subscribe).
    static void DispatchAppPause(bool paused);
    static void DispatchAppQuit();

    static size_t ObjectCount();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    static void OnAttached(Component& c);
    static void OnCreatedObject(SceneObject& o);
    static void PropagateActivation(SceneObject& o);
    static void PropagateDeactivation(SceneObject& o);
    static void ActivateComponent(Component& c);
    static void DeactivateComponent(Component& c);
    static void Register(Component& c);
    static void Unregister(Component& c);
    static void Forget(Component& c);
    static void MarkDestroying(SceneObject& o);
    static void DestroyNow(SceneObject& o);
    static void DestroyNow(Component& c);
    static void CallRemoved(SceneObject& o);
    static void ProcessDestroys();
    static void SwitchSceneIfDue();
    static void RunPosted();
    static void RunFirstTicks();
    static Scene& Active();
    static Scene& Kept();

    static inline bool quitRequested_ = false;
    static inline int buildDepth_ = 0;
};

}  // namespace engine
