#pragma once
#include <memory>
#include <string>

#include "meta/achievements/framework/AchievementSaver.h"
#include "platform/core/Event.h"

namespace Quillmoss::Backend::Achievements {

class AchievementsDB;

// The achievements of the run: their catalogue, the saver of the record and the events the screens
// follow.
class AchievementManagerBase {
public:
    virtual ~AchievementManagerBase() = default;
    virtual AchievementsDB& DB() = 0;
    AchievementSaver& Saver() { return *saver_; }

    engine::Event<const std::string&> OnAchievementCompleted;
    engine::Event<const std::string&> OnRewardClaimed;
    engine::Event<const std::string&, float> OnProgressUpdated;

protected:
    std::unique_ptr<AchievementSaver> saver_;
};

}  // namespace Quillmoss::Backend::Achievements
