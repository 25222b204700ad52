#include "platform/core/InputAction.h"

#include <string_view>

#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

bool KeyByName(std::string_view name, Key& key) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        key = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        key = static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
        return true;
    }
    static const std::pair<std::string_view, Key> named[] = {
        {"space", Key::Space},           {"enter", Key::Return},
        {"escape", Key::Escape},         {"upArrow", Key::UpArrow},
        {"downArrow", Key::DownArrow},   {"leftArrow", Key::LeftArrow},
        {"rightArrow", Key::RightArrow}, {"tab", Key::Tab},
        {"backquote", Key::BackQuote}};
    for (const auto& [text, k] : named) {
        if (text == name) {
            key = k;
            return true;
        }
    }
    return false;
}

struct ButtonState {
    bool down = false, pressed = false, released = false;
};

// The state of a button control this frame; false when the path names no button.
bool ReadButton(std::string_view path, ButtonState& out) {
    constexpr std::string_view keyboard = "<Keyboard>/", mouse = "<Mouse>/";
    if (path.starts_with(keyboard)) {
        Key key = Key::None;
        if (!KeyByName(path.substr(keyboard.size()), key)) return false;
        out = {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
        return true;
    }
    if (path.starts_with(mouse)) {
        const std::string_view control = path.substr(mouse.size());
        MouseButton button;
        if (control == "leftButton") {
            button = MouseButton::Left;
        } else if (control == "rightButton") {
            button = MouseButton::Right;
        } else if (control == "middleButton") {
            button = MouseButton::Middle;
        } else {
            return false;
        }
        out = {Input::GetMouseButton(button), Input::GetMouseButtonDown(button),
               Input::GetMouseButtonUp(button)};
        return true;
    }
    return false;
}

}  // namespace

void InputAction::Disable() {
    enabled_ = false;
    pressed_ = held_ = false;
}

void InputAction::Raise(Event<const InputActionContext&>& event, InputActionContext::Phase phase,
                        glm::vec2 value) {
    InputActionContext context{this, phase, value};
    event.Invoke(context);
}

void InputAction::Update() {
    if (!enabled_) return;
    using Phase = InputActionContext::Phase;
    for (const Binding& binding : bindings) {
        if (binding.path == "<Mouse>/position") {
            const glm::vec2 position = Input::MousePosition();
            if (position != lastValue_) {
                lastValue_ = position;
                Raise(performed, Phase::Performed, position);
            }
            continue;
        }
        ButtonState button;
        if (!ReadButton(binding.path, button)) continue;
        const bool hold = (binding.interactions.empty() ? interactions : binding.interactions) == "Hold";
        if (button.pressed && !pressed_) {
            pressed_ = true;
            held_ = false;
            pressTime_ = Time::UnscaledTime();
            Raise(started, Phase::Started, {1, 0});
            if (!hold) Raise(performed, Phase::Performed, {1, 0});
        }
        if (pressed_ && hold && !held_ && button.down && Time::UnscaledTime() - pressTime_ >= kHoldTime) {
            held_ = true;
            Raise(performed, Phase::Performed, {1, 0});
        }
        if (pressed_ && (button.released || !button.down)) {
            pressed_ = false;
            Raise(canceled, Phase::Canceled, {0, 0});
        }
    }
}

}  // namespace engine
