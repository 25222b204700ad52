/*
 * Builds a match tree as a routine spread over eight frames. Load stores the description and
 * starts Build, which makes the children through Step and stops early when a needed one is
 * missing, leaving what is already built in place. The manager comes first among the required
 * pieces, because the tutorial link, the choice of environment and the wiring all depend on it.
 * Set-up is asked for last, once the relay is attached.
 */
#include "match/loading/GameLevelLoader.h"

#include <exception>

#include <fmt/format.h>

#include "app/Helper.h"
#include "app/display/FPSController.h"
#include "match/environment/EnvironmentManager.h"
#include "match/loading/GameBossLoaderInfo.h"
#include "match/loading/GameLevelLoaderInfo.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/loading/StoryLevelWiring.h"
#include "match/managers/GameManagerBase.h"
#include "match/managers/GameManagerBounty.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progression/bounty/BountyManager.h"
#include "progression/bounty/SurvivalWorldInfo.h"
#include "tutorials/TutorialManagerBase.h"
#include "ui/bounty/WorldArtChanger.h"

void GameLevelLoader::Load(std::shared_ptr<GameLevelLoaderInfo> description) {
    info = std::move(description);
    StartRoutine(Build());
}

void GameLevelLoader::Clear() {
    // The loader sits on the root it destroys, so it goes with the tree.
    engine::Engine::Destroy(Owner());
}

engine::SceneObject* GameLevelLoader::Step(const char* name, const engine::Template& templ, bool optional) {
    if (templ.Name().empty() && !optional) {
        engine::Log::Error(
            fmt::format("The match could not be built: its description names no \"{}\"", name));
        return nullptr;
    }
    // A failing template becomes a logged null, so Build can stop by testing the result instead of
    // letting the exception escape into the routine.
    try {
        return Utilities::Helper::CreateChild(&Owner(), name, templ);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The match could not be built: \"{}\": {}", name, e.what()));
        return nullptr;
    }
}

engine::Routine GameLevelLoader::Build() {
    if (!info) {
        engine::Log::Error("The match could not be built: the level has no loader description");
        co_return;
    }
    // The local pointer keeps the description alive across the waits, even if another Load
    // replaces info.
    std::shared_ptr<GameLevelLoaderInfo> description = info;
    Step("Required", description->RequiredScripts(), true);

    co_await engine::NextFrame();
    engine::SceneObject* managerObject = Step("GameManager", description->GameManager(), false);
    // The match can be removed during a wait, so later steps test this reference again before they
    // use it.
    engine::Ref<GameManagerBase> manager =
        managerObject ? managerObject->GetComponent<GameManagerBase>() : nullptr;
    if (!manager) {
        if (managerObject)
            engine::Log::Error("The match could not be built: \"GameManager\" has no match manager");
        co_return;
    }

    co_await engine::NextFrame();
    // If the pause menu fails, the HUD is not tried.
    if (!Step("Pause", description->PauseMenu(), false) || !Step("HUD_Manager", description->HUD(), false))
        co_return;

    co_await engine::NextFrame();
    // The result is ignored: the build goes on without an end screen, even when its template
    // fails.
    Step("FinishGameScreen", description->EndScreen(), true);
    engine::SceneObject* tutorial = Step("Tutorial", description->Tutorial(), false);
    if (!tutorial || !manager) co_return;
    // Without a TutorialManagerBase this stays empty, and the base StartGame then starts without
    // tutorials.
    manager->m_tutorial = tutorial->GetComponent<Utilities::Tutorial::TutorialManagerBase>();

    co_await engine::NextFrame();
    // The manager's kind helps pick the environment, so this step can't come before the manager's.
    engine::SceneObject* environmentObject =
        Step("LevelEnvironment", EnvironmentOf(*description, manager.Get()), false);
    if (!environmentObject || !manager) co_return;
    engine::Ref<EnvironmentManager> environment = environmentObject->GetComponent<EnvironmentManager>();
    manager->m_environment = environment;

    co_await engine::NextFrame();
    // When the environment has no EnvironmentManager the wiring is skipped, yet the build still
    // goes on to set-up.
    if (manager && environment) Wire(*manager, *environment);

    // Frame six did the wiring, frame seven passes with nothing built, and frame eight sets the
    // match up.
    co_await engine::NextFrame();

    co_await engine::NextFrame();
    if (!manager) co_return;
    if (const FPSControllerSettings* fps = description->FPS()) {
        engine::Engine::BeginBuild();
        auto* controller = Owner().AddComponent<FPSController>();
        controller->menuFPSTarget = fps->menuFPSTarget;
        controller->gameplayFPSTarget = fps->gameplayFPSTarget;
        engine::Engine::EndBuild();
    }
    OnReady.Invoke();
    // HandleLevelLoad subscribes to the manager's OnGameSetup, so it must run before SetupGame or
    // the relay could miss that event.
    if (OnGameReadyEvents* events = OnGameReadyEvents::Instance()) events->HandleLevelLoad(*this);
    // Listeners have just run and may have removed the match, so the manager is tested once more.
    if (manager) manager->SetupGame();
}

// The current bounty world's environment, as the menu's world art publishes it, replaces the level's
// own when it has one, for the bounty match only: a story level's environment (and a boss level's)
// carries the level's own pieces (machines, hazards, spawn points), which a world's plain arena lacks.
engine::Template GameLevelLoader::EnvironmentOf(const GameLevelLoaderInfo& description,
                                                const GameManagerBase* manager) {
    const auto& world = WorldArtChanger::CurrentWorld();
    // Both tests must hold: a bounty manager with a boss description keeps the description's
    // environment.
    const bool bounty = dynamic_cast<const GameManagerBounty*>(manager) != nullptr &&
                        dynamic_cast<const GameBossLoaderInfo*>(&description) == nullptr;
    if (bounty && world && !world->_environmentOverride.Name().empty()) return world->_environmentOverride;
    return description.Environment();
}

// Each kind of manager takes the spawners it plays with.
void GameLevelLoader::Wire(GameManagerBase& manager, EnvironmentManager& environment) {
    if (info) WireStoryManager(manager, environment, *info, Owner());
    if (auto* bounty = dynamic_cast<GameManagerBounty*>(&manager)) {
        bounty->EnemySpawner = environment.enemySpawner;
        bounty->PlayerSpawner = environment.playerSpawner;
    }
    if (auto* survival = dynamic_cast<GameManagerSurvival*>(&manager)) {
        survival->EnemySpawner = environment.enemySpawner;
        survival->PlayerSpawner = environment.playerSpawner;
    }
}
