/*
 * Keeps the data of the row it is given and sets its AchievementUI up from it.
 */
#include "ui/achievements/AchievementRowView.h"

#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementUI.h"

void AchievementRowView::SetData(const AchievementRowData& data) {
    manager = data.manager;
    data_ = data;
    if (ui) ui->Setup(data.achievement, data.manager.Get());
}
