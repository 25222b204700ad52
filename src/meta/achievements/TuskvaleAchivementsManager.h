#pragma once
#include <memory>

#include "meta/achievements/TuskvaleAchievementsDB.h"
#include "meta/achievements/framework/AchievementManagerBase.h"

// The achievements of the run, made on first use (the achievements badge or screen) and kept: from
// then on every achievement's completer follows its game event.
class TuskvaleAchivementsManager : public Quillmoss::Backend::Achievements::AchievementManagerBase {
public:
    static TuskvaleAchivementsManager& Instance();
    // The instance when there is one; nothing is made.
    static TuskvaleAchivementsManager* Existing();
    static void Reset();
    // The catalogue: the one given, else the game registry's, else "Data/Achievements/AchievementsDB".
    static std::shared_ptr<TuskvaleAchievementsDB> CatalogueDB();
    static void SetDB(std::shared_ptr<TuskvaleAchievementsDB> db);

    explicit TuskvaleAchivementsManager(std::shared_ptr<TuskvaleAchievementsDB> db);
    ~TuskvaleAchivementsManager() override;

    Quillmoss::Backend::Achievements::AchievementsDB& DB() override { return *db_; }

private:
    std::shared_ptr<TuskvaleAchievementsDB> db_;
};
