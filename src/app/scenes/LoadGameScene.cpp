#include "app/scenes/LoadGameScene.h"

#include "app/scenes/LoadLevelFromInspector.h"
#include "app/scenes/SceneActionsManager.h"

void LoadGameScene::OnFirstTick() {
    // This component goes with the old scene: the level travels in the completion.
    SceneActionsManager::LoadSceneWithLoadingScreen(
        "Game",
        [level = level](const SceneActionsManager::FinishAction& finish) {
            LoadLevelFromInspector::Load(level);
            if (finish) finish();
        },
        true);
}
