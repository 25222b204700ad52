// The story match managers as a level's "GameManager" step makes them, each with the host of the open
// level's objectives beside it.
#include "content/match/StoryContent.h"
#include "match/managers/GameManagerBoss.h"
#include "match/managers/GameManagerMultipleEnemies.h"
#include "match/managers/GameManagerRescue.h"
#include "match/managers/GameManagerWithTutorial.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "match/objectives/ObjectivesManagerInstance.h"
#include "platform/core/Templates.h"

namespace content {

namespace {

template <class Manager>
void BuildStoryManager(engine::SceneObject& root) {
    auto* manager = root.AddComponent<Manager>();
    engine::SceneObject* objectives = engine::SceneObject::Create("Objectives", &root);
    manager->objectivesManager = objectives->AddComponent<ObjectivesManagerInstance>();
}

}  // namespace

void RegisterStoryManagerTemplates() {
    engine::Templates::Register(kStoryBossManager, BuildStoryManager<GameManagerBoss>);
    engine::Templates::Register(kStoryRescueManager, BuildStoryManager<GameManagerRescue>);
    engine::Templates::Register(kStoryTutorialBossManager, BuildStoryManager<GameManagerWithTutorial>);
    engine::Templates::Register(kStoryMultipleEnemiesManager, BuildStoryManager<GameManagerMultipleEnemies>);
    engine::Templates::Register(kStoryMinionsOnTimeManager, BuildStoryManager<GameManagerXMinionsOnTime>);
}

}  // namespace content
