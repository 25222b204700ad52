#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool reverse) {
    reverse_ = reverse;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    if (reverse_) std::reverse(children.begin(), children.end());
    const int main = axis_, cross = 1 - axis_;
    const glm::vec2 inner = InnerSize();
    const float n = static_cast<float>(children.size());
    float total = spacing_ * (n - 1.0f);
    for (RectTransform* child : children)
        total += child->Size()[main];
    const float free = inner[main] - total;
    const bool share = expand_[main] && free > 0.0f;
    float cursor = share ? 0.0f : free * AlignmentFraction(main);
    for (RectTransform* child : children) {
        glm::vec2 size = child->Size();
        const float slot = size[main] + (share ? free / n : 0.0f);
        glm::vec2 offset(0.0f);
        offset[main] = cursor;
        if (control_[main]) {
            size[main] = slot;
        } else {
            offset[main] += (slot - size[main]) * AlignmentFraction(main);
        }
        if (control_[cross] && expand_[cross]) size[cross] = inner[cross];
        offset[cross] = (inner[cross] - size[cross]) * AlignmentFraction(cross);
        Place(*child, offset, size);
        cursor += slot + spacing_;
    }
}

}  // namespace engine
