/*
 * Sizes the content for the full list, then works out from the scroll position which rows are in
 * sight and spreads them over a small ring of views. LateTick repeats this without force, so a
 * view that already shows its row is left alone; Initialize forces it, because the data behind an
 * unchanged index may be new.
 */
#include "ui/achievements/AchievementRecyclingList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/achievements/AchievementRowView.h"

void AchievementRecyclingList::Initialize(std::vector<AchievementRowData> rows) {
    rows_ = std::move(rows);
    if (content) {
        const float stride = rowHeight + spacing;
        // The last row has no gap after it: 3 rows of 200 with a spacing of 16 give 3 * 216 - 16 =
        // 632.
        const float height = rows_.empty() ? 0.0f : stride * static_cast<float>(rows_.size()) - spacing;
        content->SetSizeDelta({content->SizeDelta().x, height});
    }
    Refresh(true);
}

void AchievementRecyclingList::LateTick() {
    Refresh(false);
}

size_t AchievementRecyclingList::ViewCount() const {
    const float view = scroll ? scroll->ViewportSize().y : 0.0f;
    const float stride = std::max(1.0f, rowHeight + spacing);
    // One more than fills the height, as a half-scrolled list cuts a row at both ends: a height of
    // 1080 over a stride of 216 gives 5 + 1 = 6.
    return static_cast<size_t>(std::ceil(view / stride)) + 1;
}

void AchievementRecyclingList::Refresh(bool force) {
    if (!content || !rowTemplate) return;
    const float stride = std::max(1.0f, rowHeight + spacing);
    float scrolled = 0.0f;
    if (scroll) scrolled = (1.0f - scroll->VerticalNormalizedPosition()) * scroll->HiddenLength().y;
    const size_t count = ViewCount();
    while (views_.size() < count && views_.size() < rows_.size()) {
        engine::SceneObject* object = engine::Templates::Instantiate(rowTemplate, &content->Owner());
        views_.emplace_back(object->GetComponent<AchievementRowView>());
        shown_.push_back(-1);
    }
    if (views_.empty()) return;
    const size_t first = static_cast<size_t>(std::max(0.0f, std::floor(scrolled / stride)));
    std::vector<bool> used(views_.size(), false);
    for (size_t i = first; i < first + views_.size() && i < rows_.size(); ++i) {
        // With 6 views, moving first from 0 to 1 leaves rows 1 to 5 in their slots and puts row 6
        // in slot 0.
        const size_t slot = i % views_.size();
        used[slot] = true;
        AchievementRowView* view = views_[slot].Get();
        if (!view) continue;
        if (!view->Owner().ActiveSelf()) view->Owner().SetActive(true);
        if (!force && shown_[slot] == static_cast<int64_t>(i)) continue;
        shown_[slot] = static_cast<int64_t>(i);
        if (auto* rect = view->Owner().GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({0, rowHeight});
            rect->SetAnchoredPosition({0, -stride * static_cast<float>(i)});
        }
        view->SetData(rows_[i]);
    }
    for (size_t slot = 0; slot < views_.size(); ++slot) {
        if (used[slot] || !views_[slot]) continue;
        // Forgetting the row makes the slot be set up again when a row next falls to it.
        shown_[slot] = -1;
        if (views_[slot]->Owner().ActiveSelf()) views_[slot]->Owner().SetActive(false);
    }
}
