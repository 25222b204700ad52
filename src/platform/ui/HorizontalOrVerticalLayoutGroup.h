#pragma once
#include "platform/ui/LayoutGroup.h"

#include <glm/glm.hpp>

namespace engine {

// Places the children in a row or a column, `spacing` apart. A child keeps its size unless the group
// controls that axis, which gives it its preferred size (LayoutElement); children with a flexible size
// share the free length by weight, else forced expansion shares it among all the children's slots (and,
// with control, sizes the children to their slots; across, to the whole inner size).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    bool ReverseArrangement() const { return reverse_; }
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    void SetReverseArrangement(bool reverse);
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void Arrange() override;

private:
    glm::vec2 ChildSize(const RectTransform& child) const;
    int axis_;  // 0: a row, 1: a column
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace engine
