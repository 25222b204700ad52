/*
 * Registers the match's asset classes with engine::AssetTypes, each under a text name. Objective
 * assets have a registration function of their own, called at the end, so one call covers both
 * groups.
 */
#include "match/MatchAssets.h"

#include "match/levels/LevelInfo.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/loading/GameBossLoaderInfo.h"
#include "match/loading/GameLevelLoaderInfo.h"
#include "match/loading/GameLoaderOverrideInfo.h"
#include "match/loading/GameMultipleEnemiesLoaderInfo.h"
#include "match/loading/GameXMinionsOnTimeLoaderInfo.h"
#include "match/objectives/ObjectiveAssets.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/AssetDatabase.h"

void RegisterMatchAssets() {
    using engine::AssetTypes;
    // Each text equals its class name, but nothing ties the two together: renaming a class leaves
    // the registered name as it was, and a new asset class needs its own line here.
    AssetTypes::Register<CharacterCreatorInfo>("CharacterCreatorInfo");
    AssetTypes::Register<LevelInfo>("LevelInfo");
    AssetTypes::Register<LevelManagerInfo>("LevelManagerInfo");
    AssetTypes::Register<GameLevelLoaderInfo>("GameLevelLoaderInfo");
    AssetTypes::Register<GameLoaderOverrideInfo>("GameLoaderOverrideInfo");
    AssetTypes::Register<GameBossLoaderInfo>("GameBossLoaderInfo");
    AssetTypes::Register<GameMultipleEnemiesLoaderInfo>("GameMultipleEnemiesLoaderInfo");
    AssetTypes::Register<GameXMinionsOnTimeLoaderInfo>("GameXMinionsOnTimeLoaderInfo");
    RegisterObjectiveAssets();
}
