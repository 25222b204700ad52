/*
 * Keeps the active canvases, sizes the root ones to the screen and places the elements below them.
 * UpdateAll drives a pass in a fixed order: fit the roots, rebuild the dirty layouts, then walk
 * each tree from the top. Scale factor and sorting order are found by climbing through the parent
 * canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderPass.h"

namespace engine {

namespace {
std::vector<Canvas*>& ActiveList() {
    static std::vector<Canvas*> list;
    return list;
}

// Starts at the parent object so that a canvas on `o` itself is not taken for its own parent.
Canvas* ParentCanvas(const SceneObject& o) {
    SceneObject* parent = o.Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

// Top down, each element placed in its parent's rectangle as worked out one level up (asking every
// element for its parent's size would climb to the root each time).
void ApplyTree(SceneObject& o, const std::optional<Rect>& parent) {
    if (!o.ActiveInHierarchy()) return;
    // Stays empty for an object without a RectTransform, so its children are placed by Apply, as
    // the root is, and not by ApplyWithin.
    std::optional<Rect> own;
    if (auto* rt = o.GetComponent<RectTransform>()) {
        if (parent) {
            own = rt->ApplyWithin(*parent);
        } else {
            rt->Apply();
            own = rt->LocalRect();
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        ApplyTree(*o.Child(i), own);
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(Owner()) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(root->Owner()))
        root = parent;
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    const Canvas* parent = ParentCanvas(Owner());
    // The climb ends at the first canvas that overrides or has no parent canvas: under a root of
    // order 5, a plain nested canvas reports 5 whatever its own sortingOrder.
    return parent ? parent->EffectiveSortingOrder() : sortingOrder;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::Width() <= 0 ||
        Screen::Height() <= 0) {
        return 1.0f;
    }
    // Remembered for the inputs it was worked out from: every size lookup in the tree asks for it.
    const glm::vec4 inputs(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()),
                           referenceResolution.x, referenceResolution.y);
    // The initial zero inputs cannot match, because the sizes are all above zero by now.
    if (scaleInputs_ == inputs && scaleMatch_ == matchWidthOrHeight) return scale_;
    const float logWidth = std::log2(inputs.x / referenceResolution.x);
    const float logHeight = std::log2(inputs.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    scaleInputs_ = inputs;
    scaleMatch_ = matchWidthOrHeight;
    // Blending the logarithms gives the geometric middle: for 3840 x 1080 against 1920 x 1080 they
    // are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    scale_ = std::exp2(logWidth + (logHeight - logWidth) * match);
    return scale_;
}

Rect Canvas::PixelRect() const {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    const float scale = ScaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const glm::vec2 size = screen / scale;
    // Compared before sizeDelta_ is overwritten, as the layouts are marked dirty only for a real
    // change. At scale 2 a 3840 x 2160 screen gives a size of 1920 x 1080.
    const bool resized = rt->sizeDelta_ != size;
    rt->anchorMin_ = rt->anchorMax_ = glm::vec2(0.0f);
    rt->pivot_ = glm::vec2(0.5f);
    rt->anchoredPosition_ = glm::vec2(0.0f);
    rt->sizeDelta_ = size;
    // Asked for by every size lookup under it: a canvas already in place is left untouched, so the
    // transforms below keep their cached matrices.
    SceneObject& o = Owner();
    // The pivot is the centre of the rectangle, so it has to sit at the centre of the screen for
    // the two to coincide.
    const glm::vec3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f), scaling(scale, scale, 1.0f);
    if (o.LocalPosition() != position) o.SetLocalPosition(position);
    if (o.LocalRotation() != 0.0f) o.SetLocalRotation(0.0f);
    if (o.LocalScale() != scaling) o.SetLocalScale(scaling);
    if (resized) LayoutGroup::MarkDirty(Owner());
}

void Canvas::OnCreated() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    UiRenderPass::Register();
}

void Canvas::OnActivated() {
    ActiveList().push_back(this);
    FitToScreen();
}

void Canvas::OnDeactivated() {
    std::erase(ActiveList(), this);
}

const std::vector<Canvas*>& Canvas::Active() {
    return ActiveList();
}

void Canvas::UpdateAll() {
    std::vector<Canvas*> roots;
    for (Canvas* c : ActiveList()) {
        if (c->IsRootCanvas()) roots.push_back(c);
    }
    for (Canvas* c : roots)
        c->FitToScreen();
    // Needs the fitted sizes from above, and has to precede the walk, which places elements from
    // the sizes the layouts set.
    LayoutGroup::RebuildDirty();
    for (Canvas* c : roots)
        ApplyTree(c->Owner(), std::nullopt);
}

}  // namespace engine
