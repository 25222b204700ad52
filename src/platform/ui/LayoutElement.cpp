/*
 * Answers what size a rectangle asks of its layout, from the LayoutElement on its object or from a
 * fallback. An element that is inactive or disabled counts as absent in every query. The size
 * fields are plain data, so code that changes them has to call SetDirty to have the parent's group
 * marked.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* e = rect.Owner().GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() ? e : nullptr;
}
}  // namespace

void LayoutElement::SetDirty() {
    if (SceneObject* parent = Owner().Parent()) LayoutGroup::MarkDirty(*parent);
}

float LayoutElement::MinSize(const RectTransform& rect, int axis) {
    const LayoutElement* e = ElementOf(rect);
    const float value = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1.0f;
    return std::max(0.0f, value);
}

float LayoutElement::PreferredSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Unset values are negative, so the larger one is right even if only one is set: preferred
        // -1 with minimum 40 gives 40. Zero counts as set and keeps the fallbacks below from being
        // used.
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        if (preferred >= 0.0f || min >= 0.0f) return std::max(preferred, min);
    }
    if (const auto* group = rect.Owner().GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        return group->PreferredSize(axis);
    return rect.Size()[axis];
}

float LayoutElement::FlexibleSize(const RectTransform& rect, int axis) {
    const LayoutElement* e = ElementOf(rect);
    return e ? std::max(0.0f, axis == 0 ? e->flexibleWidth : e->flexibleHeight) : 0.0f;
}

bool LayoutElement::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout;
}

}  // namespace engine
