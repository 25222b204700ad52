/*
 * Builds a duel under its own object on creation and takes it down after the outcome. The manager
 * gets its creators, weapons and listeners here, while the spawning itself is left to the
 * manager's SetupGame. Two events lead back: OnGameSetup gives the enemy its brain, and OnComplete
 * starts the return to the menu.
 */
#include "match/DuelLevelLoader.h"

#include "app/scenes/GameValues.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/CharacterCreatorInfo.h"
#include "match/GameManagerDuel.h"
#include "match/LevelManagerInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "ui/menus/MainMenu.h"

namespace {
constexpr const char* kEnemyInfo = "Data/Enemies/StandardEnemy";
}

void DuelLevelLoader::OnCreated() {
    engine::Templates::Instantiate("Arena", &Owner());
    auto brain = engine::AssetDatabase::Load<PlayerAIInfoBase>(kEnemyInfo);
    auto* manager = engine::SceneObject::Create("GameManager", &Owner())->AddComponent<GameManagerDuel>();
    GameValues* values = GameValues::Instance();
    auto enemy = std::make_shared<CharacterCreatorInfo>();
    enemy->characterTemplate = "Enemy Character";
    enemy->info.path = kEnemyInfo;
    enemy->info.asset = brain;
    // Without game values or a player creator, the player's side uses the enemy's creator, so both
    // fighters are made from the same description.
    auto player = values && values->PlayerCreator() ? values->m_playerCreator.asset : enemy;
    manager->playerCreator = player;
    manager->enemyCreator = enemy;
    // Both sides get the standard enemy's default weapon, whichever creator the player has.
    manager->playerWeapon = brain->defaultWeapon.asset;
    manager->enemyWeapon = brain->defaultWeapon.asset;
    engine::Ref<GameManagerDuel> match(manager);
    // The brain can only be added now, because the characters do not exist before the manager's
    // setup has spawned them. Me and Enemy are filled in before Setup runs.
    manager->OnGameSetup.Subscribe(Owner(), [match] {
        if (!match || !match->Enemy || !match->Player) return;
        auto* ai = match->Enemy->Owner().AddComponent<CharacterAI>();
        ai->Me = match->Enemy;
        ai->Enemy = match->Player;
        ai->Setup();
    });
    manager->OnComplete.Subscribe(Owner(), [this](bool) { StartRoutine(ReturnToMenu()); });
}

engine::Routine DuelLevelLoader::ReturnToMenu() {
    // Waits in real time, so a changed time scale does not stretch or shorten the delay.
    co_await engine::WaitForSecondsRealtime(returnDelay);
    if (LevelManagerInfo* registry = LevelManagerInfo::Instance()) registry->UnloadLevel();
    // The arena and the manager were both created under this object and go with it.
    engine::Engine::Destroy(Owner());
    if (MainMenu* menu = MainMenu::Instance()) menu->StopPlaying();
}
