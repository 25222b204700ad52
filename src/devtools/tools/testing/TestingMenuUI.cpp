/*
 * Wires the restart button once and lets Pause flip the panel.
 */
#include "devtools/tools/testing/TestingMenuUI.h"

#include "platform/core/Scene.h"

void TestingMenuUI::OnFirstTick() {
    if (engine::Button* restart = restartButton.Get()) {
        // The scene's name is read at the click, so the scene active at that moment is the one
        // loaded.
        restart->onClick.AddListener(
            [] { engine::SceneManager::LoadSceneAsync(engine::SceneManager::ActiveScene().Name()); });
    }
}

void TestingMenuUI::Pause() {
    if (UIAnimator* panel = anim.Get()) panel->Toggle();
}
