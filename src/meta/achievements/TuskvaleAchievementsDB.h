#pragma once
#include "meta/achievements/framework/AchievementsDB.h"

// The class of the game's achievements catalogue.
class TuskvaleAchievementsDB : public Quillmoss::Backend::Achievements::AchievementsDB {
public:
    template <class V>
    void Fields(V& v) {
        AchievementsDB::Fields(v);
    }
};
