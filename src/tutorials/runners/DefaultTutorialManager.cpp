/*
 * Chooses the starting step at creation and hands it to StartSequence on request, so OnCreated has
 * to run first.
 */
#include "tutorials/runners/DefaultTutorialManager.h"

#include "platform/core/Engine.h"

namespace Utilities::Tutorial {

void DefaultTutorialManager::OnCreated() {
    // Only the front step is tested; later steps still open do not count.
    initialTutorial = tutorialsList.empty() ? nullptr : UnlessCompleted(tutorialsList.front());
    if (!initialTutorial) engine::Engine::Destroy(Owner());
}

void DefaultTutorialManager::StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                                    std::function<void(bool)> onFinalize) {
    StartSequence(initialTutorial.Get(), hasTutorials, onFinalize);
}

}  // namespace Utilities::Tutorial
