/*
 * Measures and places children along one main axis, with the other as the cross axis. Both
 * PreferredSize and Arrange start from ChildSize, so the length a group asks for matches what it
 * lays out. Arrange first sums sizes and gaps, then divides what is left over, and last walks a
 * cursor from slot to slot.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutElement.h"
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

glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child) const {
    glm::vec2 size = child.Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (control_[axis]) size[axis] = LayoutElement::PreferredSize(child, axis);
    }
    return size;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const Padding& p = GetPadding();
    float length = axis == 0 ? p.left + p.right : p.top + p.bottom;
    const std::vector<RectTransform*> children = LayoutChildren();
    float inner = 0.0f;
    for (RectTransform* child : children) {
        const float size = ChildSize(*child)[axis];
        // Lengths add up along the main axis; across it the largest child decides.
        inner = axis == axis_ ? inner + size : std::max(inner, size);
    }
    if (axis == axis_ && !children.empty()) inner += spacing_ * static_cast<float>(children.size() - 1);
    return length + inner;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    if (reverse_) std::reverse(children.begin(), children.end());
    const int main = axis_, cross = 1 - axis_;
    const glm::vec2 inner = InnerSize();
    const float n = static_cast<float>(children.size());
    float total = spacing_ * (n - 1.0f);
    float flexible = 0.0f;
    for (RectTransform* child : children) {
        total += ChildSize(*child)[main];
        if (control_[main]) flexible += LayoutElement::FlexibleSize(*child, main);
    }
    // Negative when the children overflow; then nothing is shared out, and the alignment alone
    // decides where the row starts.
    const float free = inner[main] - total;
    const bool byWeight = flexible > 0.0f && free > 0.0f;
    const bool share = !byWeight && expand_[main] && free > 0.0f;
    float cursor = share || byWeight ? 0.0f : free * AlignmentFraction(main);
    for (RectTransform* child : children) {
        glm::vec2 size = ChildSize(*child);
        float extra = share ? free / n : 0.0f;
        // With an inner length of 300, two children of 100 and spacing 20, 80 is free. Weights 1
        // and 3 add 20 and 60, making slots of 120 and 160; forced expansion would add 40 to each.
        if (byWeight) extra = free * LayoutElement::FlexibleSize(*child, main) / flexible;
        const float slot = size[main] + extra;
        glm::vec2 offset(0.0f);
        offset[main] = cursor;
        // A controlled child is stretched to its slot. Any other keeps its size and is aligned
        // inside the slot.
        if (control_[main]) {
            size[main] = slot;
        } else {
            offset[main] += (slot - size[main]) * AlignmentFraction(main);
        }
        // Across the row there is nothing to share, so a flexible child simply takes the full
        // inner size, whatever its weight.
        if (control_[cross] && (expand_[cross] || LayoutElement::FlexibleSize(*child, cross) > 0.0f))
            size[cross] = inner[cross];
        offset[cross] = (inner[cross] - size[cross]) * AlignmentFraction(cross);
        Place(*child, offset, size);
        cursor += slot + spacing_;
    }
}

}  // namespace engine
