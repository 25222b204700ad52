#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine
class CollapsableUI;
class CollapseUIAnimation;

// Scrolls a horizontal row of collapsable sections so that the one being opened comes into view: to the
// summed closed widths of the sections before it, as a share of the scrollable length.
class CollapsableAutoScroll : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::RectTransform> content;
    float extraLength = 0.0f;
    float duration = 0.5f;
    std::vector<engine::Ref<CollapsableUI>> collapsables;
    std::vector<engine::Ref<CollapseUIAnimation>> animations;  // one per section, same index

    float ScrollTarget() const { return scrollTarget; }
    void ScrollTo(int index);
    // The position to scroll to for opening section k (0 when there is nothing to scroll).
    float TargetFor(int index) const;

    void OnCreated() override;
    void Tick() override;

private:
    engine::Routine ScrollFinishRoutine();
    void Finish();

    float scrollTarget = -1.0f;
    engine::RoutineHandle routine_;
    float scrollStartPosition = 0.0f;
    float startTime = 0.0f;
};
