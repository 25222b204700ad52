/*
 * Fills the step list from three fields at creation and later starts the sequence at the first of
 * them.
 */
#include "tutorials/runners/MapTutorialManager.h"

#include "platform/core/Engine.h"

namespace Utilities::Tutorial {

void MapTutorialManager::OnCreated() {
    // These are appended, so entries already in the list stay ahead of the three.
    tutorialsList.push_back(mapButtonTutorial);
    tutorialsList.push_back(changeLevelTutorial);
    tutorialsList.push_back(changeWorldsTutorial);
    initialTutorial = UnlessCompleted(mapButtonTutorial);
    if (!initialTutorial) engine::Engine::Destroy(Owner());
}

void MapTutorialManager::StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                                std::function<void(bool)> onFinalize) {
    StartSequence(initialTutorial.Get(), hasTutorials, onFinalize);
}

}  // namespace Utilities::Tutorial
