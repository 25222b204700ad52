/*
 * Turns queued input events into the state that game code polls during a frame. Inject only
 * queues, under a mutex; BeginFrame clears what lasted one frame, takes the queue and lets Apply
 * fold each event into the shared state. Finger handlers run after that, then the input actions
 * update, so both work from the finished state of the frame.
 */
#include "platform/core/Input.h"

#include <algorithm>

#include "platform/core/InputActionAsset.h"

namespace engine {

Input::Data& Input::State() {
    static Data data;
    return data;
}

// Never destroyed: a scene still alive at the process's end is torn down after the function-local
// statics made later than the engine's own, and its finger trackers unsubscribe then.
Event<const Touch&>& Input::OnFingerDown() {
    static auto* e = new Event<const Touch&>;
    return *e;
}
Event<const Touch&>& Input::OnFingerUp() {
    static auto* e = new Event<const Touch&>;
    return *e;
}

// Counts presses that began this frame, on keys and the first three mouse buttons; a held key or a
// touch doesn't count.
bool Input::AnyKeyDown() {
    auto& s = State();
    return std::any_of(std::begin(s.keysDown), std::end(s.keysDown), [](bool b) { return b; }) ||
           s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}

void Input::Inject(InputEvent event) {
    auto& s = State();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back(std::move(event));
}

// Held keys and touches vanish without an up event or a finger callback. Subscribers of the finger
// events stay.
void Input::Reset() {
    auto& s = State();
    std::lock_guard lock(s.queueMutex);
    s.queue.clear();
    s.touches.clear();
    s.mouse = {0, 0};
    s.wheel = 0;
    std::fill(std::begin(s.buttons), std::end(s.buttons), false);
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    std::fill(std::begin(s.keys), std::end(s.keys), false);
    std::fill(std::begin(s.keysDown), std::end(s.keysDown), false);
    std::fill(std::begin(s.keysUp), std::end(s.keysUp), false);
    std::fill(std::begin(s.keysRepeat), std::end(s.keysRepeat), false);
    s.text.clear();
    s.composition.clear();
    s.compositionCursor = 0;
}

void Input::BeginFrame() {
    auto& s = State();
    // Touches that ended last frame go; the rest start the frame stationary.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // The delta restarts at zero because Apply adds up the moves of one frame.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    std::fill(std::begin(s.keysDown), std::end(s.keysDown), false);
    std::fill(std::begin(s.keysUp), std::end(s.keysUp), false);
    std::fill(std::begin(s.keysRepeat), std::end(s.keysRepeat), false);
    s.text.clear();
    s.wheel = 0;

    std::vector<InputEvent> events;
    {
        // The lock covers just the swap, so Inject is not held up while events are applied. An
        // event injected by a handler below waits for the next frame.
        std::lock_guard lock(s.queueMutex);
        events.swap(s.queue);
    }
    // Copies of the touches, so a handler may change the touch list without upsetting these loops.
    std::vector<Touch> began, ended;
    for (const auto& e : events) Apply(e, began, ended);
    for (const auto& t : began) OnFingerDown().Invoke(t);
    for (const auto& t : ended) OnFingerUp().Invoke(t);
    InputActionAsset::UpdateAll();
}

void Input::Apply(const InputEvent& e, std::vector<Touch>& began, std::vector<Touch>& ended) {
    auto& s = State();
    auto find = [&](int id) {
        return std::find_if(s.touches.begin(), s.touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    };
    switch (e.type) {
        case InputEvent::Type::FingerDown: {
            auto it = find(e.fingerId);
            // A second down with the same id replaces the old touch, which gets no up callback.
            if (it != s.touches.end()) s.touches.erase(it);
            Touch t{e.fingerId, e.position, {0, 0}, TouchPhase::Began};
            s.touches.push_back(t);
            began.push_back(t);
            break;
        }
        case InputEvent::Type::FingerMove: {
            auto it = find(e.fingerId);
            if (it == s.touches.end()) break;
            // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 4 + 6 =
            // 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A finger that lands and moves in the same frame still reads as Began, so polling
            // code doesn't miss its start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            break;
        }
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerCancel: {
            auto it = find(e.fingerId);
            if (it == s.touches.end()) break;
            // A lift brings a final position; a cancel keeps the last known one.
            if (e.type == InputEvent::Type::FingerUp) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
            }
            // The touch stays in the list with this phase until the next BeginFrame drops it, so
            // polling code can see the end.
            it->phase = e.type == InputEvent::Type::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            ended.push_back(*it);
            break;
        }
        case InputEvent::Type::MouseMove: s.mouse = e.position; break;
        case InputEvent::Type::MouseDown:
            s.mouse = e.position;
            s.buttons[Index(e.button)] = true;
            s.buttonsDown[Index(e.button)] = true;
            break;
        case InputEvent::Type::MouseUp:
            s.mouse = e.position;
            // The down flag is left alone: a click pressed and released within one frame shows
            // both down and up, with the button no longer held.
            s.buttons[Index(e.button)] = false;
            s.buttonsUp[Index(e.button)] = true;
            break;
        case InputEvent::Type::KeyDown:
            if (e.repeat) {
                // A repeat counts only while the key is held here, so after Reset the repeats of a
                // key still pressed are ignored.
                s.keysRepeat[Index(e.key)] = s.keys[Index(e.key)];
                break;
            }
            // A further down of a held key is not a new press.
            if (!s.keys[Index(e.key)]) s.keysDown[Index(e.key)] = true;
            s.keys[Index(e.key)] = true;
            break;
        case InputEvent::Type::KeyUp:
            s.keys[Index(e.key)] = false;
            s.keysUp[Index(e.key)] = true;
            break;
        case InputEvent::Type::Text:
            // Text adds up over the frame, and its arrival ends the composition in progress.
            s.text += e.text;
            s.composition.clear();
            s.compositionCursor = 0;
            break;
        case InputEvent::Type::TextComposition:
            // Replaces the whole composition, which lasts across frames until text arrives,
            // another composition replaces it or Reset clears it.
            s.composition = e.text;
            s.compositionCursor = e.compositionCursor;
            break;
        case InputEvent::Type::Wheel: s.wheel += e.wheel; break;
    }
}

}  // namespace engine
