#pragma once
#include <memory>

#include "platform/core/Ref.h"

class AchievementManagerUI;
class TuskvaleAchievementAssetBase;

// What one row of the achievements list shows.
struct AchievementRowData {
    engine::Ref<AchievementManagerUI> manager;
    std::shared_ptr<TuskvaleAchievementAssetBase> achievement;
};
