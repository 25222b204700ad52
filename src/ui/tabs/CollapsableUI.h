#pragma once
#include "platform/core/Event.h"
#include "ui/MenuBase.h"

// A section that opens and closes on a click; the designer's wiring of the two events does the showing
// and hiding.
class CollapsableUI : public MenuBase {
public:
    engine::BoundEvent<> clickShowAction;
    engine::BoundEvent<> clickHideAction;

    void Click();
};
