/*
 * Marks each id in content::kMenuTutorialIds as completed and unlocks the character menu feature
 * through the one shared saver, then runs frames before returning to the caller.
 */
#include "support/MenuTutorials.h"

#include "content/tutorials/TutorialsContent.h"
#include "platform/core/Engine.h"
#include "tutorials/FeaturesManager.h"

namespace testsupport {

void PassMenuTutorials() {
    Utilities::Tutorial::FeaturesSaver& saver = Utilities::Tutorial::FeaturesManager::Instance().Saver();
    for (const char* id : content::kMenuTutorialIds)
        saver.CompleteTutorial(id, {}, {});
    saver.UnlockFeatures(content::kCharacterMenuFeature, {}, {});
    engine::Engine::RunFrames(4);  // the saves land
}

}  // namespace testsupport
