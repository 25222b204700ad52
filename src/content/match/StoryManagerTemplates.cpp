// The story match managers as a level's "GameManager" step makes them, each with the host of the open
// level's objectives beside it and the unlocker of what the level grants on a win.
#include "content/match/StoryContent.h"
#include "content/tutorials/TutorialsContent.h"
#include "match/managers/GameManagerBoss.h"
#include "match/managers/GameManagerMultipleEnemies.h"
#include "match/managers/GameManagerRescue.h"
#include "match/managers/GameManagerWithTutorial.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "match/objectives/ObjectivesManagerInstance.h"
#include "platform/core/Templates.h"
#include "progression/unlockables/UnlockerManagerInstance.h"
#include "tutorials/runners/TutorialGameplayManager.h"

namespace content {

namespace {

template <class Manager>
void BuildStoryManager(engine::SceneObject& root) {
    auto* manager = root.AddComponent<Manager>();
    root.AddComponent<Unlockables::UnlockerManagerInstance>();
    engine::SceneObject* objectives = engine::SceneObject::Create("Objectives", &root);
    manager->objectivesManager = objectives->AddComponent<ObjectivesManagerInstance>();
}

// The boss duel that teaches the basic moves first carries its own steps: the match's runner (which
// the level's loader names) then has none to teach again once the moves are learnt.
void BuildTutorialBossManager(engine::SceneObject& root) {
    BuildStoryManager<GameManagerWithTutorial>(root);
    engine::SceneObject* steps = engine::Templates::Instantiate(kGameplayTutorialTemplate, &root);
    root.GetComponent<GameManagerWithTutorial>()->tutorials =
        steps->GetComponent<Utilities::Tutorial::TutorialGameplayManager>();
}

}  // namespace

void RegisterStoryManagerTemplates() {
    engine::Templates::Register(kStoryBossManager, BuildStoryManager<GameManagerBoss>);
    engine::Templates::Register(kStoryRescueManager, BuildStoryManager<GameManagerRescue>);
    engine::Templates::Register(kStoryTutorialBossManager, BuildTutorialBossManager);
    engine::Templates::Register(kStoryMultipleEnemiesManager, BuildStoryManager<GameManagerMultipleEnemies>);
    engine::Templates::Register(kStoryMinionsOnTimeManager, BuildStoryManager<GameManagerXMinionsOnTime>);
}

}  // namespace content
