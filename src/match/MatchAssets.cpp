#include "match/MatchAssets.h"

#include "match/CharacterCreatorInfo.h"
#include "platform/core/DataAsset.h"

void RegisterMatchAssets() {
    engine::AssetTypes::Register<CharacterCreatorInfo>("CharacterCreatorInfo");
}
