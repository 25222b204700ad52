/*
 * Turns the screen's achievements into row data, each paired with the screen itself, and passes
 * them on; without a screen the list becomes empty.
 */
#include "ui/achievements/AchievementRowProvider.h"

#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementRecyclingList.h"

std::vector<AchievementRowData> AchievementRowProvider::GetData() const {
    std::vector<AchievementRowData> rows;
    if (!manager) return rows;
    for (const auto& achievement : manager->Achievements())
        rows.push_back({manager, achievement});
    return rows;
}

void AchievementRowProvider::Apply() {
    if (list) list->Initialize(GetData());
}
