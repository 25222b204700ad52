#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the groups that place their active children. A group is rebuilt before the next hit test or
// drawing after anything that moves its children changed (its settings, its size, a child's size, the
// set of active children), or at once through LayoutPass. Placed children are anchored at the
// group's upper-left corner.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const Padding&) const = default;
    };
    using Alignment = TextAnchor;

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment);

    // Places the children now.
    void Rebuild();
    // The length the group needs along an axis (0: width, 1: height) for its children and padding; its
    // present size for a group that does not say.
    virtual float PreferredSize(int axis) const;
    void SetDirty();
    bool IsDirty() const { return dirty_; }

    // Marks the group on `object`, if it has one.
    static void MarkDirty(SceneObject& object);
    // Rebuilds every group marked dirty, outer groups first.
    static void RebuildDirty();

    void OnActivated() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

protected:
    virtual void Arrange() = 0;
    // The children that take part: active ones with a rectangle that do not ignore the layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // The group's size inside its padding.
    glm::vec2 InnerSize() const;
    // Puts a child with its upper-left corner `offset` from the group's upper-left inner corner (x right,
    // y down) at `size`.
    void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const;
    // 0, 0.5 or 1 along an axis (0: x from the left, 1: y from the top) for the child alignment.
    float AlignmentFraction(int axis) const;

private:
    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    bool dirty_ = false;
    bool rebuilding_ = false;
};

}  // namespace engine
