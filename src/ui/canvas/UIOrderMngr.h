#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/canvas/UIOrder.h"

namespace Utilities::UI {

// Numbers the orders below it: each at its place among its parent's siblings, the front one above all.
class UIOrderMngr : public engine::Component {
public:
    std::vector<engine::Ref<UIOrder>> orders;
    int customFrontValue = -1;  // -1: the number of orders + 1

    void Execute();
    void OnCreated() override { Execute(); }
};

}  // namespace Utilities::UI
