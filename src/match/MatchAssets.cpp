#include "match/MatchAssets.h"

#include "match/CharacterCreatorInfo.h"
#include "match/LevelInfo.h"
#include "match/LevelManagerInfo.h"
#include "platform/core/AssetDatabase.h"

void RegisterMatchAssets() {
    engine::AssetTypes::Register<CharacterCreatorInfo>("CharacterCreatorInfo");
    engine::AssetTypes::Register<LevelInfo>("LevelInfo");
    engine::AssetTypes::Register<LevelManagerInfo>("LevelManagerInfo");
}
