#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "ui/achievements/AchievementRowData.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine
class AchievementRowView;

// A vertical scroll list of many rows through a few reusable row views: only the rows in sight (and
// one more) have a view, and a view that scrolls out is given the row that scrolls in. Row i of the
// list always goes to view i modulo the number of views, so a scroll by one row sets up one view.
class AchievementRecyclingList : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::RectTransform> content;
    engine::Template rowTemplate;
    float rowHeight = 200.0f;
    float spacing = 16.0f;

    // Replaces the rows; every view in sight is set up again.
    void Initialize(std::vector<AchievementRowData> rows);
    const std::vector<AchievementRowData>& Rows() const { return rows_; }
    // The views made so far (a view shows the row it was last given while it is active).
    const std::vector<engine::Ref<AchievementRowView>>& Views() const { return views_; }

    void LateTick() override;

private:
    void Refresh(bool force);
    size_t ViewCount() const;

    std::vector<AchievementRowData> rows_;
    std::vector<engine::Ref<AchievementRowView>> views_;
    std::vector<int64_t> shown_;  // the row each view shows, -1 for none
};
