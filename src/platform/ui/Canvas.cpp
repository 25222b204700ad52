#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderPass.h"

namespace engine {

namespace {
std::vector<Canvas*>& ActiveList() {
    static std::vector<Canvas*> list;
    return list;
}

Canvas* ParentCanvas(const SceneObject& o) {
    SceneObject* parent = o.Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void ApplyTree(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Apply();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        ApplyTree(*o.Child(i));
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
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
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
    const bool resized = rt->sizeDelta_ != size;
    rt->anchorMin_ = rt->anchorMax_ = glm::vec2(0.0f);
    rt->pivot_ = glm::vec2(0.5f);
    rt->anchoredPosition_ = glm::vec2(0.0f);
    rt->sizeDelta_ = size;
    Owner().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    Owner().SetLocalRotation(0.0f);
    Owner().SetLocalScale({scale, scale, 1.0f});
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
    LayoutGroup::RebuildDirty();
    for (Canvas* c : roots)
        ApplyTree(c->Owner());
}

}  // namespace engine
