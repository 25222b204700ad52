#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/achievements/AchievementRowData.h"

class AchievementUI;

// A reusable row of the recycling list: it hands each row it is given to its AchievementUI.
class AchievementRowView : public engine::Component {
public:
    engine::Ref<AchievementManagerUI> manager;
    engine::Ref<AchievementUI> ui;

    void SetData(const AchievementRowData& data);
    const AchievementRowData& Data() const { return data_; }

private:
    AchievementRowData data_;
};
