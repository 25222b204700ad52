/*
 * Queues layout groups that need a rebuild and works through them in rounds, and gives derived
 * groups helpers to select, align and place children. SetDirty adds a group to one shared list,
 * RebuildDirty empties that list, and Rebuild hands over to the derived Arrange.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Ref<LayoutGroup>>& DirtyList() {
    static std::vector<Ref<LayoutGroup>> list;
    return list;
}

int Depth(const SceneObject& o) {
    int depth = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}
}  // namespace

void LayoutGroup::SetPadding(Padding padding) {
    if (padding_ == padding) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    if (childAlignment_ == alignment) return;
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    // Resizing a child in Arrange marks its parent's group, which is this one; rebuilding_ drops
    // that mark, which would otherwise queue another rebuild.
    if (rebuilding_ || dirty_) return;
    dirty_ = true;
    DirtyList().emplace_back(this);
}

void LayoutGroup::MarkDirty(SceneObject& object) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        group->SetDirty();
}

void LayoutGroup::Rebuild() {
    dirty_ = false;
    // Arrange must not run without a RectTransform, because InnerSize dereferences it unchecked.
    if (!Owner().GetComponent<RectTransform>()) return;
    rebuilding_ = true;
    Arrange();
    rebuilding_ = false;
}

// The limit on rounds keeps groups that go on marking each other from looping forever; those still
// queued wait for the next call.
void LayoutGroup::RebuildDirty() {
    // Placing children can resize groups inside them; those are marked and rebuilt in the next round.
    for (int round = 0; round < 16 && !DirtyList().empty(); ++round) {
        // The batch is moved out so that groups marked during this round land in a fresh list and
        // do not disturb the iteration.
        std::vector<Ref<LayoutGroup>> batch = std::move(DirtyList());
        DirtyList().clear();
        // The sort dereferences the refs, so empty ones must go first.
        std::erase_if(batch, [](const Ref<LayoutGroup>& g) { return !g; });
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Ref<LayoutGroup>& a, const Ref<LayoutGroup>& b) {
                             return Depth(a->Owner()) < Depth(b->Owner());
                         });
        for (auto& group : batch) {
            // The group may have been destroyed by an earlier rebuild in this batch, or rebuilt
            // directly since it was queued, which clears dirty_ but leaves its entry in the list.
            if (!group || !group->dirty_) continue;
            if (group->IsActiveAndEnabled()) {
                group->Rebuild();
            } else {
                group->dirty_ = false;  // rebuilt when it becomes active again
            }
        }
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject* child = Owner().Child(i);
        if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>(); rt && !LayoutElement::IgnoresLayout(*rt))
            children.push_back(rt);
    }
    return children;
}

float LayoutGroup::PreferredSize(int axis) const {
    const auto* rt = Owner().GetComponent<RectTransform>();
    return rt ? rt->Size()[axis] : 0.0f;
}

glm::vec2 LayoutGroup::InnerSize() const {
    const glm::vec2 size = Owner().GetComponent<RectTransform>()->Size();
    return {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
}

// With both anchors on one point the size delta is the size itself. For padding left 10 and top 5,
// offset (0, 20), size (100, 30) and a centred pivot, the position is (60, -40); y is negative
// because it is measured upwards from the top edge.
void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
    const glm::vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({padding_.left + offset.x + size.x * pivot.x,
                               -(padding_.top + offset.y + size.y * (1.0f - pivot.y))});
}

float LayoutGroup::AlignmentFraction(int axis) const {
    const int index = static_cast<int>(childAlignment_);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

}  // namespace engine
