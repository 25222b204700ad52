#pragma once
#include "ui/pointer/PointOverRectTransform.h"

namespace Utilities::UI {

// A point-over tester that follows the pointer.
class MouseOverRecttransform : public PointOverRectTransform {
public:
    void Tick() override;
};

}  // namespace Utilities::UI
