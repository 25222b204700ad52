/*
 * Sends a scene load through the overlay, or straight to the switcher with no completion to run.
 */
#include "app/scenes/LoadSceneFromObject.h"

#include "app/scenes/SceneActionsManager.h"

void LoadSceneFromObject::Load(const std::string& name, bool useDefaultLoadingScreen) {
    if (useDefaultLoadingScreen) {
        SceneActionsManager::LoadSceneWithLoadingScreen(name);
    } else {
        SceneActionsManager::Get().LoadScene(name, {});
    }
}
