#pragma once
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

// Routes input to the UI each frame: the pointer (the mouse, which is also finger 0, and other fingers)
// to the topmost graphic under it, and, on the desktop, the keyboard to the selection (arrow keys move it
// along the navigation, Return submits, Escape cancels).
//
// Pointer hooks: entered and left go to every object of the hovered chain that changed; a press goes to
// the nearest object (from the hit one upwards) that handles presses, or else clicks; the release goes to
// that object, and the click too when the pointer is still over it and no drag began; a drag starts once
// the pointer moved `dragThreshold` pixels from the press; on release the drop goes to the object under
// the pointer before the drag ends on its source.
class EventSystem : public Component {
public:
    Ref<SceneObject> firstSelectedObject;  // selected when the keyboard moves with nothing selected
    bool sendNavigationEvents = true;
    float dragThreshold = 10.0f;  // screen pixels

    // The first active event system.
    static EventSystem* Current();

    SceneObject* CurrentSelectedObject() const { return selected_.Get(); }
    // Deselects the old selection and selects this one (none clears); a call from inside a select or
    // deselect handler is ignored.
    void SetSelectedObject(SceneObject* object);

    // Every graphic hit at the screen point, the front one first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screen) const;
    // The pointer is over a UI graphic (0: the mouse or first finger).
    bool IsPointerOverObject(int pointerId = 0) const;
    // The tracked state of a pointer, or none.
    const PointerEventData* Pointer(int pointerId) const;

    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    struct Source {
        int id;
        glm::vec2 position;
        bool down;
    };
    static std::vector<RaycastResult> Raycast(const std::vector<UiDrawList::Item>& items, glm::vec2 screen,
                                              bool firstOnly);
    void ProcessPointer(const Source& source);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    void EnterAndLeave(PointerEventData& data, SceneObject* target);
    void ProcessKeyboard();

    Ref<SceneObject> selected_;
    bool selecting_ = false;
    std::map<int, PointerEventData> pointers_;
    std::vector<UiDrawList::Item> drawList_;  // this frame's, for every pointer's hit test
};

}  // namespace engine
