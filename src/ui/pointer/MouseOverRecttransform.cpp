/*
 * Copies the current mouse position into Point before the base tick tests it.
 */
#include "ui/pointer/MouseOverRecttransform.h"

#include "platform/core/Input.h"

namespace Utilities::UI {

void MouseOverRecttransform::Tick() {
    Point = engine::Input::MousePosition();
    PointOverRectTransform::Tick();
}

}  // namespace Utilities::UI
