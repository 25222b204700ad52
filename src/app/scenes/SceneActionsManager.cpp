/*
 * Runs scene switches as a chain of completions: the overlay's In finishes, LoadScene starts a
 * routine, and the routine's completion hides the overlay or hands that step to the caller. The
 * static entry points find the overlay and the switcher when they need them, so no scene has to
 * hold either. The routine runs on the switcher, which is kept across loads so that it outlives
 * the scene being replaced.
 */
#include "app/scenes/SceneActionsManager.h"

#include "app/scenes/SwitchSceneAnimations.h"
#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

const std::string& SceneActionsManager::CurrentScene() {
    return engine::SceneManager::ActiveScene().Name();
}

SceneActionsManager& SceneActionsManager::Get() {
    // An instance already being destroyed counts as missing, since a routine started on it could
    // not be relied on to finish.
    if (!Instance || Instance->IsBeingDestroyed()) {
        auto* host = engine::SceneObject::Create("SceneActionsManager");
        // The new component claims Instance in OnCreated, and the dereference below depends on
        // that having happened.
        host->AddComponent<SceneActionsManager>();
        engine::Engine::KeepAcrossScenes(*host);
    }
    return *Instance;
}

void SceneActionsManager::OnCreated() {
    if (!ClaimSingleInstance(Instance, *this)) return;
    if (!Owner().Parent()) engine::Engine::KeepAcrossScenes(Owner());
}

void SceneActionsManager::LoadSceneWithLoadingScreen(const std::string& sceneName) {
    if (auto* overlay = SwitchSceneAnimations::Instance.Get()) {
        overlay->In(
            [sceneName] {
                Get().LoadScene(sceneName, [] {
                    // The overlay is looked up again after the load instead of being captured,
                    // because the pointer from before the switch may no longer be valid.
                    if (auto* o = SwitchSceneAnimations::Instance.Get()) o->Out({});
                });
            },
            false);
        return;
    }
    Get().LoadScene(sceneName, {});
}

void SceneActionsManager::LoadSceneWithLoadingScreen(const std::string& sceneName, AsyncOut asyncOut,
                                                     bool skipIntro) {
    if (auto* overlay = SwitchSceneAnimations::Instance.Get()) {
        overlay->In(
            [sceneName, asyncOut] {
                // The caller's function receives LoadingOut as its argument and must call it, now
                // or later, for the overlay to go.
                Get().LoadScene(sceneName, [asyncOut] {
                    if (asyncOut) asyncOut(&SceneActionsManager::LoadingOut);
                });
            },
            skipIntro);
        return;
    }
    Get().LoadScene(sceneName, [asyncOut] {
        if (asyncOut) asyncOut(&SceneActionsManager::LoadingOut);  // does nothing while there is no overlay
    });
}

void SceneActionsManager::LoadingOut() {
    if (auto* overlay = SwitchSceneAnimations::Instance.Get()) overlay->Out({});
}

void SceneActionsManager::LoadScene(const std::string& sceneName, std::function<void()> onDone) {
    StartRoutine(LoadRoutine(sceneName, std::move(onDone)));
}

// Both parameters are taken by value: the coroutine is still suspended after LoadScene returns,
// when references to the caller's arguments could dangle.
engine::Routine SceneActionsManager::LoadRoutine(std::string sceneName, std::function<void()> onDone) {
    co_await engine::NextFrame();
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load.IsDone())
        co_await engine::NextFrame();
    if (onDone) onDone();
}
