#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Event.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : uint16_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, BackQuote, Minus, Equals, Comma, Period, Slash,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };

// One raw input happening, as the back ends, tests and the duel simulator feed them in.
struct InputEvent {
    // Text: committed UTF-8 text. TextComposition: the input method's text still being composed (empty
    // when composing ended), with the caret at byte `compositionCursor` of it.
    enum class Type : uint8_t { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text, Wheel, TextComposition };
    Type type = Type::MouseMove;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    MouseButton button = MouseButton::Left;
    Key key = Key::None;
    std::string text;
    float wheel = 0.0f;
    bool repeat = false;  // KeyDown: the key held down repeats
    int compositionCursor = 0;
};

// The input state of the current frame, built at the start of each frame from the queued events.
// The mouse also stands in for finger 0, so touch code works on the desktop.
class Input {
public:
    static int TouchCount() { return static_cast<int>(State().touches.size()); }
    static const Touch& GetTouch(int index) { return State().touches[static_cast<size_t>(index)]; }
    static const std::vector<Touch>& Touches() { return State().touches; }

    static glm::vec2 MousePosition() { return State().mouse; }
    static bool GetMouseButton(MouseButton b) { return State().buttons[Index(b)]; }
    static bool GetMouseButtonDown(MouseButton b) { return State().buttonsDown[Index(b)]; }
    static bool GetMouseButtonUp(MouseButton b) { return State().buttonsUp[Index(b)]; }
    static float MouseWheel() { return State().wheel; }

    static bool GetKey(Key k) { return State().keys[Index(k)]; }
    static bool GetKeyDown(Key k) { return State().keysDown[Index(k)]; }
    static bool GetKeyUp(Key k) { return State().keysUp[Index(k)]; }
    static bool AnyKeyDown();
    // Went down this frame, or repeats while held (text editing keys).
    static bool GetKeyDownOrRepeat(Key k) { return State().keysDown[Index(k)] || State().keysRepeat[Index(k)]; }
    // Text typed this frame (UTF-8).
    static const std::string& InputString() { return State().text; }
    // The input method's text being composed, shown at the caret until it is committed as text.
    static const std::string& CompositionString() { return State().composition; }
    static int CompositionCursor() { return State().compositionCursor; }

    static Event<const Touch&>& OnFingerDown();
    // Also for a cancelled touch (focus lost, released outside the window): its phase is Canceled.
    static Event<const Touch&>& OnFingerUp();

    // Queue an event for the next frame (thread-safe).
    static void Inject(InputEvent event);
    // Applies the queued events; called once per frame by the engine.
    static void BeginFrame();
    static void Reset();

private:
    struct Data {
        std::vector<Touch> touches;
        glm::vec2 mouse{0.0f};
        float wheel = 0.0f;
        bool buttons[3]{}, buttonsDown[3]{}, buttonsUp[3]{};
        bool keys[static_cast<size_t>(Key::Count)]{};
        bool keysDown[static_cast<size_t>(Key::Count)]{};
        bool keysUp[static_cast<size_t>(Key::Count)]{};
        bool keysRepeat[static_cast<size_t>(Key::Count)]{};
        std::string text;
        std::string composition;
        int compositionCursor = 0;
        std::vector<InputEvent> queue;
        std::mutex queueMutex;
    };
    static Data& State();
    static size_t Index(MouseButton b) { return static_cast<size_t>(b); }
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static void Apply(const InputEvent& e, std::vector<Touch>& began, std::vector<Touch>& ended);
};

}  // namespace engine
