/*
 * Switches one canvas between a default and a front sorting order. OnCreated finds or adds that
 * canvas; while there is none, the switching methods do nothing.
 */
#include "ui/canvas/UIOrder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Utilities::UI {

void UIOrder::OnCreated() {
    // Lets UIOrderMngr call this early without the set-up running twice.
    if (alreadyInit) return;
    if (!rt) rt = Owner().GetComponent<engine::RectTransform>();
    // rt may belong to another object, and then the canvas is looked up or added there.
    engine::SceneObject& target = rt ? rt->Owner() : Owner();
    canvas = target.GetComponent<engine::Canvas>();
    if (!canvas) canvas = target.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    alreadyInit = true;
}

void UIOrder::BrintToFront() {
    if (canvas) canvas->sortingOrder = frontValue;
}

void UIOrder::SetDefault() {
    if (canvas) canvas->sortingOrder = defaultValue;
}

void UIOrder::BringToFrontOnShow(bool value) {
    if (value) {
        BrintToFront();
    } else {
        SetDefault();
    }
}

}  // namespace Utilities::UI
