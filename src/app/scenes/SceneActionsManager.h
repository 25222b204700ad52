#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The scene switcher: loads a scene (single-scene mode, the old one goes) and, through the loading
// overlay, hides the switch from the player. One instance, kept across scene loads.
class SceneActionsManager : public engine::Component {
public:
    using FinishAction = std::function<void()>;
    using AsyncOut = std::function<void(FinishAction)>;

    static inline engine::Ref<SceneActionsManager> Instance;
    // The name of the active scene.
    static const std::string& CurrentScene();

    // Overlay in, load, overlay out. Without an overlay: a plain load.
    static void LoadSceneWithLoadingScreen(const std::string& sceneName);
    // Overlay in (at once with `skipIntro`), load, then `asyncOut` gets the action that hides the
    // overlay, so the caller decides when it goes; without `asyncOut` the overlay stays.
    static void LoadSceneWithLoadingScreen(const std::string& sceneName, AsyncOut asyncOut, bool skipIntro);
    // Hides the overlay.
    static void LoadingOut();
    // The instance, made (kept across scene loads) when the game has none.
    static SceneActionsManager& Get();

    // Waits a frame, loads the scene and calls `onDone` once it has loaded.
    void LoadScene(const std::string& sceneName, std::function<void()> onDone);

    void OnCreated() override;

private:
    engine::Routine LoadRoutine(std::string sceneName, std::function<void()> onDone);
};
