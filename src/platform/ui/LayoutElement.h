#pragma once
#include "platform/core/Component.h"

namespace engine {

class RectTransform;

// The sizes an element asks of the layout group it sits in. A negative value is "not set": the group then
// uses the element's present size. Flexible sizes are weights for sharing the group's free length.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  // the group leaves it where it is and gives it no slot
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    // Marks the group of the parent for a rebuild after a change.
    void SetDirty();

    // The element's preferred size along an axis (0: width, 1: height): the larger of its minimum and
    // preferred sizes, else what a layout group on it needs for its children, else its present size.
    static float PreferredSize(const RectTransform& rect, int axis);
    static float MinSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    static bool IgnoresLayout(const RectTransform& rect);

    void OnActivated() override { SetDirty(); }
    void OnDeactivated() override { SetDirty(); }
};

}  // namespace engine
