/*
 * Collects the active orders below it afresh on each run, gives them their two values and puts
 * them at their default.
 */
#include "ui/canvas/UIOrderMngr.h"

#include "platform/ui/Canvas.h"

namespace Utilities::UI {

void UIOrderMngr::Execute() {
    orders.clear();
    for (UIOrder* order : Owner().GetComponentsInChildren<UIOrder>()) {
        if (order->IsActiveAndEnabled()) orders.emplace_back(order);
    }
    const int count = static_cast<int>(orders.size());
    for (auto& order : orders) {
        // The order may not have been set up yet, and its canvas is needed for the numbers below.
        order->OnCreated();
        engine::SceneObject* parent = order->canvas ? order->canvas->Owner().Parent() : nullptr;
        order->defaultValue = parent ? parent->SiblingIndex() : 0;
        // With 5 active orders the front value is 6, unless a custom one is set.
        order->frontValue = customFrontValue != -1 ? customFrontValue : count + 1;
        order->SetDefault();
    }
}

}  // namespace Utilities::UI
