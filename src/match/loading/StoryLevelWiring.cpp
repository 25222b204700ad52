/*
 * Hands a story level's data to its manager, using casts on both the manager and the description
 * to choose what applies. The cut scene needs a GameManagerStory and a named template; the three
 * enemy blocks each need a matching pair of manager and description. The boss manager gets the
 * environment's enemySpawner, while the timed and several-enemies managers get
 * multipleEnemiesSpawners.
 */
#include "match/loading/StoryLevelWiring.h"

#include "app/Helper.h"
#include "match/environment/EnvironmentManager.h"
#include "match/loading/GameBossLoaderInfo.h"
#include "match/loading/GameMultipleEnemiesLoaderInfo.h"
#include "match/loading/GameXMinionsOnTimeLoaderInfo.h"
#include "match/managers/GameManagerBoss.h"
#include "match/managers/GameManagerMultipleEnemies.h"
#include "match/managers/GameManagerXMinionsOnTime.h"
#include "tutorials/cinematics/CinematicControllerBase.h"

// Every level pairs its description's kind with its manager's kind; another pairing is left unwired.
void WireStoryManager(GameManagerBase& manager, EnvironmentManager& environment,
                      const GameLevelLoaderInfo& description, engine::SceneObject& root) {
    auto* story = dynamic_cast<GameManagerStory*>(&manager);
    if (story && !description.Cinematics().Name().empty()) {
        engine::SceneObject* made =
            Utilities::Helper::CreateChild(&root, "cinematics", description.Cinematics());
        // The made object stays under the root even when it carries no controller; the story
        // manager is then told nothing.
        if (auto* controller = made->GetComponent<Cinematics::CinematicControllerBase>())
            story->SetCinematicController(*controller);
    }
    if (const auto* boss = dynamic_cast<const GameBossLoaderInfo*>(&description)) {
        // A boss description with a manager that is no GameManagerBoss stops here, with none of
        // these fields assigned.
        if (auto* bossManager = dynamic_cast<GameManagerBoss*>(&manager)) {
            bossManager->enemyTemplates = boss->EnemiesTemplates();
            bossManager->EnemySpawner = environment.enemySpawner;
            bossManager->PlayerSpawner = environment.playerSpawner;
        }
    }
    if (auto* timed = dynamic_cast<GameManagerXMinionsOnTime*>(&manager)) {
        if (const auto* minions = dynamic_cast<const GameXMinionsOnTimeLoaderInfo*>(&description)) {
            timed->EnemySpawners = environment.multipleEnemiesSpawners;
            timed->PlayerSpawner = environment.playerSpawner;
            // With the description's defaults the goal is 30 enemies and the time 60.0.
            timed->targetTime = minions->TimeToComplete();
            timed->targetCount = minions->EnemiesToDefeat();
            timed->enemyTemplate = minions->EnemyTemplate();
        }
    }
    if (const auto* several = dynamic_cast<const GameMultipleEnemiesLoaderInfo*>(&description)) {
        if (auto* severalManager = dynamic_cast<GameManagerMultipleEnemies*>(&manager)) {
            severalManager->EnemySpawners = environment.multipleEnemiesSpawners;
            severalManager->enemyTemplates = several->EnemyTemplates();
            severalManager->PlayerSpawner = environment.playerSpawner;
        }
    }
}
