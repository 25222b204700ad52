#pragma once
#include <cstdint>

#include "match/loading/GameLoaderOverrideInfo.h"
#include "match/spawning/CharacterCreatorInfo.h"

// A level of minions to defeat in time: the minion's creator, the time and the count.
class GameXMinionsOnTimeLoaderInfo : public GameLoaderOverrideInfo {
public:
    engine::AssetRef<CharacterCreatorInfo> enemyTemplate;
    float timeToComplete = 60.0f;
    int32_t enemiesToDefeat = 30;

    const engine::AssetRef<CharacterCreatorInfo>& EnemyTemplate() const { return enemyTemplate; }
    float TimeToComplete() const { return timeToComplete; }
    int32_t EnemiesToDefeat() const { return enemiesToDefeat; }

    template <class V>
    void Fields(V& v) {
        v("enemyTemplate", enemyTemplate);
        v("timeToComplete", timeToComplete);
        v("enemiesToDefeat", enemiesToDefeat);
        GameLoaderOverrideInfo::Fields(v);
    }
};
