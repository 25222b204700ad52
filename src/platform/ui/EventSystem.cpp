/*
 * Turns each frame's touches, mouse position and key presses into pointer hooks and selection
 * changes. The system at the front of the active list does the work in its Tick: it gathers one
 * source per pointer, builds the draw list, and takes each source through hit test, enter and
 * leave, press, drag and release. What a pointer is doing lasts from frame to frame in its entry
 * of pointers_, which those steps read and change in that order. Keys come last, so they act on
 * the selection the presses left behind.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

namespace {
// In unscaled seconds: a press must follow the last one on the same object sooner than this to
// raise the click count.
constexpr float kDoubleClickTime = 0.3f;

// Kept in order of activation, so the front entry is the one active the longest.
std::vector<EventSystem*>& ActiveList() {
    static std::vector<EventSystem*> list;
    return list;
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

template <class F>
void ForEachSelectable(SceneObject* object, F&& f) {
    if (!object) return;
    for (Selectable* s : object->GetComponents<Selectable>()) {
        if (s->IsActiveAndEnabled()) f(*s);
    }
}
}  // namespace

EventSystem* EventSystem::Current() {
    return ActiveList().empty() ? nullptr : ActiveList().front();
}

void EventSystem::OnActivated() {
    ActiveList().push_back(this);
}

// The system is off the list before the Left hooks run, so Current already gives the next one in
// line, or none, if a hook asks.
void EventSystem::OnDeactivated() {
    std::erase(ActiveList(), this);
    for (auto& [id, data] : pointers_)
        EnterAndLeave(data, nullptr);
    pointers_.clear();
}

// The flag covers both rounds of hooks, so a nested call cannot change the selection halfway
// through. During OnDeselect the current selection is still the old object, during OnSelect it is
// the new one. Asking for the object already selected runs no hooks.
void EventSystem::SetSelectedObject(SceneObject* object) {
    if (selecting_) {
        Log::Warning("A selection was asked for while the selection was changing; it is ignored");
        return;
    }
    if (selected_.Get() == object) return;
    selecting_ = true;
    ForEachSelectable(selected_.Get(), [](Selectable& s) { s.OnDeselect(); });
    selected_ = object;
    ForEachSelectable(object, [](Selectable& s) { s.OnSelect(); });
    selecting_ = false;
}

// Builds a list of its own instead of using drawList_, so it does not depend on the last Tick, at
// the cost of a full build per call.
std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) const {
    return Raycast(UiDrawList::Build(), screen, false);
}

std::vector<RaycastResult> EventSystem::Raycast(const std::vector<UiDrawList::Item>& items, glm::vec2 screen,
                                                bool firstOnly) {
    std::vector<RaycastResult> hits;
    // Items are in drawing order, back to front, so walking them in reverse meets the topmost
    // graphic first and firstOnly can stop there.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        // A hook earlier this frame may have switched it off.
        if (!g->IsActiveAndEnabled() || !g->raycastTarget || !CanvasGroup::AllowsRaycasts(g->Owner()) ||
            (it->clip && !it->clip->Contains(screen.x, screen.y)) || !g->Raycast(screen)) {
            continue;
        }
        hits.push_back({Ref<SceneObject>(&g->Owner()), Ref<Graphic>(g), screen, it->sortingOrder, it->depth});
        if (firstOnly) break;
    }
    return hits;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerEnter;
}

// The address stays good while other pointers come and go, as map entries do not move, but only
// until this pointer's own entry is erased.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Tick() {
    // Only one system may handle the input, or each event would be sent once per active system.
    if (Current() != this) return;
    Canvas::UpdateAll();
    std::vector<Source> sources;
    const Touch* first = nullptr;
    for (const Touch& t : Input::Touches()) {
        if (t.fingerId == 0) first = &t;
    }
    auto isDown = [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    };
    // The mouse hovers on the desktop even with no button down; a finger exists only while it touches.
    if (first || !Application::IsMobilePlatform()) {
        sources.push_back({0, first ? first->position : Input::MousePosition(), first && isDown(*first)});
    }
    // Headless nothing is seen, so a mouse that neither moved nor is pressed, with no finger down, is
    // left over what it was over: no hit tests (the draw list is the costly part of a frame there).
    if (Application::IsHeadless() && Input::Touches().empty() && sources.size() == 1 &&
        pointers_.size() == 1) {
        // With a single source and a single entry, no vanished finger is waiting to be released,
        // so the early return skips no cleanup. A held press or a changed position goes on to the
        // full path.
        auto it = pointers_.find(0);
        if (it != pointers_.end() && it->second.pointerId == 0 && !it->second.pressed &&
            it->second.position == sources[0].position) {
            it->second.delta = glm::vec2(0.0f);
            ProcessKeyboard();
            return;
        }
    }
    // One build serves all pointers of this Tick, so a graphic that a hook adds can be hit from
    // the next Tick on.
    drawList_ = UiDrawList::Build();
    for (const Touch& t : Input::Touches()) {
        if (t.fingerId != 0) sources.push_back({t.fingerId, t.position, isDown(t)});
    }
    // A finger that went down and up within one frame still presses and releases.
    std::vector<int> tapped;
    for (const Touch& t : Input::Touches()) {
        // The touch is already over, yet its press was not seen: it needs a press made up for it.
        if (!isDown(t) && !pointers_[t.fingerId].pressed) tapped.push_back(t.fingerId);
    }
    for (const Source& source : sources) {
        const bool tap = std::find(tapped.begin(), tapped.end(), source.id) != tapped.end();
        // The made-up source is down at the same position, so this call presses and the next one,
        // with the real state, releases.
        if (tap) ProcessPointer({source.id, source.position, true});
        ProcessPointer(source);
    }
    // Fingers gone without an end (a reset, a lost touch) are released too.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present =
            std::any_of(sources.begin(), sources.end(), [&](const Source& s) { return s.id == it->first; });
        if (!present) {
            // Release comes before the leave and the erase, because its hooks still need the
            // entry's press and drag.
            if (it->second.pressed) Release(it->second);
            EnterAndLeave(it->second, nullptr);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    ProcessKeyboard();
}

void EventSystem::ProcessPointer(const Source& source) {
    PointerEventData& data = pointers_[source.id];
    // A finger just put down has no earlier position to measure from, so its delta is zero.
    // Pointer 0 needs neither a press nor a hover to count as known, so the mouse keeps its delta
    // over empty space.
    const bool known = data.pointerId == source.id && (data.pressed || data.pointerEnter || source.id == 0);
    data.pointerId = source.id;
    data.delta = known ? source.position - data.position : glm::vec2(0.0f);
    data.position = source.position;
    data.button = PointerEventData::InputButton::Left;
    const auto hits = Raycast(drawList_, source.position, true);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    EnterAndLeave(data, data.pointerCurrentRaycast.object.Get());
    if (source.down && !data.pressed) Press(data);
    // Runs in the frame of the release too, so the last movement reaches the drag before it ends.
    if (data.pressed) Drag(data);
    if (!source.down && data.pressed) Release(data);
    // A lifted finger is over nothing any more, while the mouse goes on hovering.
    if (!source.down && source.id != 0) EnterAndLeave(data, nullptr);
}

void EventSystem::Press(PointerEventData& data) {
    SceneObject* over = data.pointerCurrentRaycast.object.Get();
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    // Set before the Pressed hook runs, so a value that a handler puts here holds for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press elsewhere than the selection clears it; the pressed selectable selects itself.
    SceneObject* selectable = over ? over : nullptr;
    // Climbs to the nearest selectable, so pressing a label inside the selected button keeps the
    // button selected.
    while (selectable && !selectable->GetComponent<Selectable>())
        selectable = selectable->Parent();
    if (selectable != selected_.Get()) SetSelectedObject(nullptr);

    SceneObject* pressed = PointerDispatch::ExecuteHierarchy(over, PointerHook::Pressed, data);
    // With no handler for the press itself, the click handler holds the press, so that Release
    // finds it there and can click it.
    if (!pressed) pressed = PointerDispatch::GetEventHandler(over, PointerHook::Clicked);
    const float now = Time::UnscaledTime();
    // The time is taken from press to press: presses on one object at 1.0, 1.2 and 1.4 seconds
    // count 1, 2 and 3, and one at 1.8 starts again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    // Unlike pointerPress, this survives the release, for the next press to compare with.
    data.lastPress = pressed;
    data.rawPointerPress = over;
    // Any one of the three drag hooks is enough to make an object the drag's source. It is only
    // noted here; Drag decides when the drag starts.
    SceneObject* drag = PointerDispatch::GetEventHandler(over, PointerHook::Dragged);
    if (!drag) drag = PointerDispatch::GetEventHandler(over, PointerHook::DragStarted);
    if (!drag) drag = PointerDispatch::GetEventHandler(over, PointerHook::DragEnded);
    data.pointerDrag = drag;
}

void EventSystem::Drag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    const bool started = !data.dragging;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        // Compares squared lengths. With a threshold of 10, a move of (6, 7) gives 85 and waits,
        // while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < dragThreshold * dragThreshold) return;
        PointerDispatch::Execute(*drag, PointerHook::DragStarted, data);
        data.dragging = true;
    }
    // Once a drag begins, a press held by another object is released there and can no longer click.
    if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
        // An object that holds both the press and the drag does not come here: it keeps its press
        // and can still be clicked.
        PointerDispatch::Execute(*press, PointerHook::Released, data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // The first Dragged follows DragStarted even if the pointer rests in that frame. The source is
    // checked anew, as the hooks just run may have emptied it.
    if ((started || data.IsPointerMoving()) && data.pointerDrag)
        PointerDispatch::Execute(*data.pointerDrag, PointerHook::Dragged, data);
}

void EventSystem::Release(PointerEventData& data) {
    SceneObject* over = data.pointerCurrentRaycast.object.Get();
    if (SceneObject* press = data.pointerPress.Get())
        PointerDispatch::Execute(*press, PointerHook::Released, data);
    SceneObject* clickHandler = PointerDispatch::GetEventHandler(over, PointerHook::Clicked);
    // The nearest click handler under the pointer must be the very object that holds the press. If
    // a child took the press and only its parent handles clicks, there is no click.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        PointerDispatch::Execute(*clickHandler, PointerHook::Clicked, data);
    }
    if (data.pointerDrag && data.dragging)
        PointerDispatch::ExecuteHierarchy(over, PointerHook::Dropped, data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pressed = false;
    // The press is already cleared here, but dragging and pointerDrag last until after this hook,
    // so the source can still read them.
    if (data.pointerDrag && data.dragging)
        PointerDispatch::Execute(*data.pointerDrag, PointerHook::DragEnded, data);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::EnterAndLeave(PointerEventData& data, SceneObject* target) {
    SceneObject* entered = data.pointerEnter.Get();
    // Without an old or a new target there is no common ancestor to keep, so everything hovered is
    // left. A new target then has its whole chain entered, up to the root.
    if (!target || !entered) {
        for (auto& hovered : data.hovered) {
            if (SceneObject* h = hovered.Get(); h && h != target)
                PointerDispatch::Execute(*h, PointerHook::Left, data);
        }
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (!target) return;
        entered = nullptr;
    }
    if (entered == target) return;
    // Leave up to the common ancestor, then enter down to the new target.
    SceneObject* common = entered;
    // Going from a label in button A to button B of the same panel stops at the panel: the label
    // and A are left, B is entered, and the panel gets no hook. Under separate roots this ends at
    // null and both chains count whole.
    while (common && !IsAncestorOrSelf(common, target))
        common = common->Parent();
    for (SceneObject* o = entered; o && o != common; o = o->Parent()) {
        PointerDispatch::Execute(*o, PointerHook::Left, data);
        std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == o || !h; });
    }
    // Set between the two rounds: Left hooks still see the old target, Entered hooks the new one.
    data.pointerEnter = target;
    // Collected before any hook runs, so a handler that changes a parent does not alter who is
    // entered. The target comes first, then its ancestors.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = target; o && o != common; o = o->Parent())
        chain.push_back(o);
    for (SceneObject* o : chain) {
        data.hovered.emplace_back(o);
        PointerDispatch::Execute(*o, PointerHook::Entered, data);
    }
}

void EventSystem::ProcessKeyboard() {
    if (!sendNavigationEvents || Application::IsMobilePlatform()) return;
    SceneObject* selected = selected_.Get();
    // A selection that was hidden must not go on receiving keys.
    if (selected && !selected->ActiveInHierarchy()) {
        SetSelectedObject(nullptr);
        selected = nullptr;
    }
    struct Move {
        Key key;
        Selectable::MoveDirection direction;
    };
    static constexpr Move kMoves[] = {{Key::LeftArrow, Selectable::MoveDirection::Left},
                                      {Key::RightArrow, Selectable::MoveDirection::Right},
                                      {Key::UpArrow, Selectable::MoveDirection::Up},
                                      {Key::DownArrow, Selectable::MoveDirection::Down}};
    for (const Move& m : kMoves) {
        // One arrow at most acts per frame, the first pressed in table order, and Return and
        // Escape are then not read.
        if (!Input::GetKeyDown(m.key)) continue;
        if (!selected) {
            SceneObject* first = firstSelectedObject.Get();
            // With nothing selected, an arrow only picks a starting point and does not move. The
            // fallback is the first interactable selectable that takes part in navigation; if
            // there is none, the selection stays empty.
            if (!first || !first->ActiveInHierarchy()) {
                first = nullptr;
                for (Selectable* s : Selectable::AllActive()) {
                    if (s->IsInteractable() && s->navigation.mode != Navigation::Mode::None) {
                        first = &s->Owner();
                        break;
                    }
                }
            }
            SetSelectedObject(first);
            return;
        }
        ForEachSelectable(selected, [&](Selectable& s) { s.OnMove(m.direction); });
        return;
    }
    if (selected && Input::GetKeyDown(Key::Return))
        ForEachSelectable(selected, [](Selectable& s) { s.OnSubmit(); });
    if (selected && Input::GetKeyDown(Key::Escape))
        ForEachSelectable(selected, [](Selectable& s) { s.OnCancel(); });
}

}  // namespace engine
