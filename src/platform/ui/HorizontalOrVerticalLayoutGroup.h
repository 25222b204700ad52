#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Places the children in a row or a column, `spacing` apart. A child keeps its size unless the group
// controls that axis; forced expansion shares the free length among the children's slots (and, with
// control, sizes the children to their slots; across, to the whole inner size).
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

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void Arrange() override;

private:
    int axis_;  // 0: a row, 1: a column
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace engine
