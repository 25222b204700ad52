#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "ui/achievements/AchievementRowData.h"

class AchievementRecyclingList;

// Feeds the achievements screen's list: one row per achievement, in the screen's order.
class AchievementRowProvider {
public:
    engine::Ref<AchievementManagerUI> manager;
    engine::Ref<AchievementRecyclingList> list;

    std::vector<AchievementRowData> GetData() const;
    // Gives the list its rows (when there is a list).
    void Apply();
};
