/*
 * Turns survival level changes into menu tutorials by converting the new level to its global
 * number and starting the runner that belongs to it, if there is one.
 */
#include "tutorials/runners/TutorialsMenuManager.h"

#include "meta/survival/SurvivalManager.h"
#include "tutorials/TutorialManagerBase.h"

namespace Utilities::Tutorial {

// Tied to this component, the listener goes with it (the progression itself may be reset before).
void TutorialsMenuManager::OnCreated() {
    SurvivalManager::Instance().OnLevelChange.Subscribe(
        *this, [this](SurvivalManager::SurvivalLevelId, SurvivalManager::SurvivalLevelId current) {
            // The section is dereferenced below, so an id without one stops here.
            if (!current.section) return;
            const int32_t number =
                SurvivalManager::Instance().CalculateGlobalLevelNumber(*current.section, current.level);
            // Number 2 picks the character runner and 4 the map runner; 3, like any other number,
            // gives null and starts nothing.
            engine::Ref<TutorialManagerBase> runner = number == 2   ? characterTutorial
                                                      : number == 4 ? mapTutorial
                                                                    : nullptr;
            if (runner) runner->StartTutorialsSequence([](bool) {}, [](bool) {});
        });
}

}  // namespace Utilities::Tutorial
