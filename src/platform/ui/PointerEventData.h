#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Graphic;

// What the pointer is over: the topmost hit graphic and its object.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;  // of the canvas the graphic is drawn in
    int depth = 0;         // draw position in that canvas; higher is in front

    bool IsValid() const { return static_cast<bool>(object); }
};

// One pointer (the mouse, or a finger) as the UI event system tracks it between frames; the pointer
// hooks of components receive it.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;  // 0: the mouse, which is also the first finger
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // since the last frame
    glm::vec2 pressPosition{0.0f};  // where the current press began

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;     // the innermost object the pointer is over
    Ref<SceneObject> pointerPress;     // the object that took the press (receives the release and click)
    Ref<SceneObject> rawPointerPress;  // the object hit when the press began
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;           // the object that receives the drag hooks
    std::vector<Ref<SceneObject>> hovered;  // every object in the entered chain

    bool pressed = false;  // the button or finger is down
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last press
    bool used = false;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    void Use() { used = true; }
};

}  // namespace engine
