#pragma once
#include "platform/core/Input.h"
#include "ui/PointOverRectTransform.h"

namespace Utilities::UI {

// A point-over tester that follows the pointer.
class MouseOverRecttransform : public PointOverRectTransform {
public:
    void Tick() override {
        Point = engine::Input::MousePosition();
        PointOverRectTransform::Tick();
    }
};

}  // namespace Utilities::UI
