/*
 * Rebuilds layout groups on request, at once for a subtree or by marking those on one object for
 * LayoutGroup::RebuildDirty.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
void RebuildTree(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    // The object's own groups go first, since they may resize the children whose groups follow.
    for (LayoutGroup* group : o.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->Rebuild();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        RebuildTree(*o.Child(i));
}
}  // namespace

void LayoutPass::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildTree(rect.Owner());
    rect.ApplyChain();
}

void LayoutPass::MarkLayoutForRebuild(RectTransform& rect) {
    LayoutGroup::MarkDirty(rect.Owner());
}

}  // namespace engine
