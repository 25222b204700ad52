#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
struct PointerEventData;

// The UI pointer hooks of Component, as bits. The UI event system delivers a press, a click or a drag to
// the nearest object whose components override that hook, so each component records which ones it
// overrides when it is added.
enum class PointerHook : uint16_t {
    Entered = 1 << 0,
    Left = 1 << 1,
    Pressed = 1 << 2,
    Released = 1 << 3,
    Clicked = 1 << 4,
    DragStarted = 1 << 5,
    Dragged = 1 << 6,
    DragEnded = 1 << 7,
    Dropped = 1 << 8,
};

namespace detail {

// &T::Hook names the class that declares the hook last: Component itself unless T or a base between
// overrides it. An override that is not public cannot be named from here, which also means it exists.
#define TUSKVALE_POINTER_HOOK_BIT(hook, bit)                                                         \
    if constexpr (requires { &T::hook; }) {                                                          \
        if constexpr (!std::is_same_v<decltype(&T::hook), void (Component::*)(PointerEventData&)>) { \
            mask |= static_cast<uint16_t>(PointerHook::bit);                                         \
        }                                                                                            \
    } else {                                                                                         \
        mask |= static_cast<uint16_t>(PointerHook::bit);                                             \
    }

template <class T>
consteval uint16_t PointerHooksOf() {
    uint16_t mask = 0;
    TUSKVALE_POINTER_HOOK_BIT(OnPointerEntered, Entered)
    TUSKVALE_POINTER_HOOK_BIT(OnPointerLeft, Left)
    TUSKVALE_POINTER_HOOK_BIT(OnPointerPressed, Pressed)
    TUSKVALE_POINTER_HOOK_BIT(OnPointerReleased, Released)
    TUSKVALE_POINTER_HOOK_BIT(OnPointerClicked, Clicked)
    TUSKVALE_POINTER_HOOK_BIT(OnDragStarted, DragStarted)
    TUSKVALE_POINTER_HOOK_BIT(OnDragged, Dragged)
    TUSKVALE_POINTER_HOOK_BIT(OnDragEnded, DragEnded)
    TUSKVALE_POINTER_HOOK_BIT(OnDropped, Dropped)
    return mask;
}

#undef TUSKVALE_POINTER_HOOK_BIT

}  // namespace detail
}  // namespace engine
