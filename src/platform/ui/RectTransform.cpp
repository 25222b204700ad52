/*
 * Places an element's rectangle within its parent's from anchors, pivot, anchored position and
 * size delta. Setters store their value and call Changed, which writes the local position and,
 * after a size change, marks the layout groups concerned. Size is worked out through the parents
 * on each call. Apply writes only its own object's position, so the screen-space queries first run
 * ApplyChain to bring the ancestors up to date as well.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

namespace {
// Without a parent rectangle the anchors contribute nothing, and the size is the size delta alone.
glm::vec2 ParentSize(const RectTransform& rt) {
    const RectTransform* parent = rt.ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}
}  // namespace

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    Changed(true);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (pivot_ == value) return;
    pivot_ = value;
    Changed(false);
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    if (anchoredPosition_ == value) return;
    anchoredPosition_ = value;
    Changed(false);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    Changed(true);
}

// Both insets count inwards, hence the minus for the upper-right one. Insets of 10 and 20 in a
// parent 200 wide leave a width of 170.
void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin(insetMin);
    SetOffsetMax(-insetMax);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Moves the lower-left corner and keeps the upper-right one in place: with pivot 0.5, an
    // offset of 10 takes 10 off the size and shifts the position by 5. SetOffsetMax mirrors this.
    const glm::vec2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    Changed(offset != glm::vec2(0.0f));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed(offset != glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // Solves the formula in Size for the delta: in a parent 200 wide with anchors 0.25 and 0.75, a
    // width of 150 needs a delta of 50.
    delta[i] = size - ParentSize(*this)[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

glm::vec2 RectTransform::Size() const {
    if (!ParentRect()) {
        // FitToScreen runs before the fields are read, so what it changes on a root canvas is
        // already in the result.
        if (Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
            canvas->FitToScreen();
    }
    return (anchorMax_ - anchorMin_) * ParentSize(*this) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    // The origin is the pivot: a 100 by 40 element with a centred pivot starts at (-50, -20).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Apply() {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        if (Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
            canvas->FitToScreen();
        return;
    }
    ApplyWithin(parent->LocalRect());
}

Rect RectTransform::ApplyWithin(const Rect& p) {
    const glm::vec2 pMin(p.x, p.y), pSize(p.width, p.height);
    const glm::vec2 refMin = pMin + anchorMin_ * pSize;
    const glm::vec2 refMax = pMin + anchorMax_ * pSize;
    // The pivot picks a point between the two anchors, and the anchored position is added to it.
    // If the parent spans -100 to 100 and both anchors are 1, a position of -10 gives 90.
    const glm::vec2 local = refMin + (refMax - refMin) * pivot_ + anchoredPosition_;
    // Unchanged places are not written: a write would make everything below recompute its matrix.
    const glm::vec3 old = Owner().LocalPosition();
    if (old.x != local.x || old.y != local.y) Owner().SetLocalPosition({local.x, local.y, old.z});
    const glm::vec2 size = (anchorMax_ - anchorMin_) * pSize + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Parents are applied before their children. The chain ends at the first parent object without a
// RectTransform.
void RectTransform::ApplyChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* rt = this; rt; rt = rt->ParentRect())
        chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Apply();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    // A parent's change does not reposition its children, so stored positions may be stale; the
    // const_cast lets a const query refresh them.
    const_cast<RectTransform*>(this)->ApplyChain();
    const Rect r = LocalRect();
    const SceneObject& o = Owner();
    // The order is lower-left, upper-left, upper-right, lower-right; Label and RectClip rely on 0
    // and 2 being opposite.
    return {o.TransformPoint({r.x, r.y, 0}), o.TransformPoint({r.x, r.yMax(), 0}),
            o.TransformPoint({r.xMax(), r.yMax(), 0}), o.TransformPoint({r.xMax(), r.y, 0})};
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screen) const {
    const_cast<RectTransform*>(this)->ApplyChain();
    const glm::vec3 scale = Owner().LossyScale();
    // A zero scale cannot be inverted, so there is no local point and ContainsScreenPoint returns
    // false.
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    const glm::vec3 local = Owner().InverseTransformPoint({screen.x, screen.y, 0});
    return glm::vec2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    const auto local = ScreenPointToLocal(screen);
    return local && LocalRect().Contains(local->x, local->y);
}

void RectTransform::Changed(bool sizeChanged) {
    Apply();
    if (!sizeChanged) return;
    // The element's own group has to fit its children to the new size, and the parent's group has
    // to place this element anew.
    LayoutGroup::MarkDirty(Owner());
    if (SceneObject* parent = Owner().Parent()) LayoutGroup::MarkDirty(*parent);
}

void RectTransform::OnCreated() {
    Apply();
}

void RectTransform::OnActivated() {
    // The parent's group places active children only, so its set of children changes here and in
    // OnDeactivated.
    if (SceneObject* parent = Owner().Parent()) LayoutGroup::MarkDirty(*parent);
}

void RectTransform::OnDeactivated() {
    if (SceneObject* parent = Owner().Parent()) LayoutGroup::MarkDirty(*parent);
}

}  // namespace engine
