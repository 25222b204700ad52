/*
 * Turns the current input state into an action's started, performed and canceled events. Update
 * walks the bindings in order: a position path raises performed when its value changes, while a
 * button path goes through ReadButton, which picks the device by prefix and fills a ButtonState.
 * That state drives a small press machine kept in pressed_, held_, pressTime_ and activeBinding_,
 * and the parsed interaction decides which event follows. Input has to be brought to the current
 * frame first, since the press and release edges are read from it.
 */
#include "platform/core/InputAction.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// Single characters are tried first, so "f" is the letter while "f1" goes on to the function keys.
// `key` is written only on success. The arithmetic relies on Key listing the letters, the digits
// and F1 to F12 each in an unbroken run.
bool KeyByName(std::string_view name, Key& key) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        key = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        key = static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
        return true;
    }
    // "f1" to "f12".
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' && name[1] != '0') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return false;
            number = number * 10 + (c - '0');
        }
        if (number < 1 || number > 12) return false;
        // For "f12" the loop gives 1, then 1 * 10 + 2 = 12, and F1 + 12 - 1 is F12. "f13" has
        // already been turned down by the range check.
        key = static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
        return true;
    }
    static const std::pair<std::string_view, Key> named[] = {
        {"space", Key::Space},           {"enter", Key::Return},
        {"escape", Key::Escape},         {"upArrow", Key::UpArrow},
        {"downArrow", Key::DownArrow},   {"leftArrow", Key::LeftArrow},
        {"rightArrow", Key::RightArrow}, {"tab", Key::Tab},
        {"backquote", Key::BackQuote}};
    // The comparison is exact, so "upArrow" is found and "uparrow" is not.
    for (const auto& [text, k] : named) {
        if (text == name) {
            key = k;
            return true;
        }
    }
    return false;
}

// `down` is the level, `pressed` and `released` are this frame's edges. `lost` marks a release
// that came from a cancelled touch, which must not count as a tap; keys and mouse buttons leave it
// false.
struct ButtonState {
    bool down = false, pressed = false, released = false, lost = false;
};

bool Lifted(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// The first finger down this frame is the primary touch.
const Touch* PrimaryTouch() {
    return Input::TouchCount() > 0 ? &Input::GetTouch(0) : nullptr;
}

// Fills `out` from the touches; false for a control it does not know. "press" merges all fingers
// into one button, the primary touch controls look at the first touch alone.
bool ReadTouch(std::string_view control, ButtonState& out) {
    if (control == "press") {
        bool anyDown = false, anyLifted = false, anyLost = false;
        for (const Touch& t : Input::Touches()) {
            if (t.phase == TouchPhase::Began) out.pressed = true;
            if (!Lifted(t)) anyDown = true;
            if (Lifted(t)) anyLifted = true;
            if (t.phase == TouchPhase::Canceled) anyLost = true;
        }
        out.down = anyDown;
        // The merged button is released only when the last finger lifts: with one finger Ended and
        // another Moved, `down` stays true and `released` false.
        out.released = anyLifted && !anyDown;
        out.lost = out.released && anyLost;
        return true;
    }
    if (control == "primaryTouch/press" || control == "primaryTouch/tap") {
        const Touch* t = PrimaryTouch();
        out.down = t && !Lifted(*t);
        out.pressed = t && t->phase == TouchPhase::Began;
        out.released = t && Lifted(*t);
        out.lost = t && t->phase == TouchPhase::Canceled;
        return true;
    }
    return false;
}

// The state of a button control this frame; false when the path names no button.
bool ReadButton(std::string_view path, ButtonState& out) {
    constexpr std::string_view keyboard = "<Keyboard>/", mouse = "<Mouse>/", touch = "<Touchscreen>/";
    if (path.starts_with(touch)) return ReadTouch(path.substr(touch.size()), out);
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

// Drops a running press without raising canceled. lastValue_ is kept, so after enabling again an
// unchanged position is not reported.
void InputAction::Disable() {
    enabled_ = false;
    pressed_ = held_ = false;
    activeBinding_ = -1;
}

void InputAction::Raise(Event<const InputActionContext&>& event, InputActionContext::Phase phase,
                        glm::vec2 value) {
    InputActionContext context{this, phase, value};
    event.Invoke(context);
}

glm::vec2 InputAction::ReadVector2() const {
    // Binding order decides: a touch binding without a touch falls through to the next one, but a
    // mouse binding returns at once and hides those after it.
    for (const Binding& binding : bindings) {
        if (binding.path == "<Touchscreen>/primaryTouch/position") {
            if (const Touch* touch = PrimaryTouch()) return touch->position;
        } else if (binding.path == "<Mouse>/position") {
            return Input::MousePosition();
        }
    }
    return glm::vec2(0.0f);
}

InputAction::Interaction InputAction::ParseInteraction(const std::string& text) {
    using Kind = Interaction::Kind;
    const std::string_view t = text;
    const size_t open = t.find('(');
    // Without a bracket `open` is npos and the whole text is the name.
    const std::string_view name = t.substr(0, open);
    Interaction result;
    if (name == "Press") result = {Kind::Press, 0.0f};
    if (name == "Hold") result = {Kind::Hold, kHoldTime};
    if (name == "Tap") result = {Kind::Tap, kTapTime};
    constexpr std::string_view key = "duration=";
    if (open != std::string_view::npos) {
        const size_t at = t.find(key, open);
        if (at != std::string_view::npos) {
            // In "Hold(duration=1)" `at` is 5, the number starts at 5 + 9 = 14 and the bracket is
            // at 15, so 15 - 5 - 9 = 1 character is taken. With no closing character the count is
            // huge and substr stops at the end of the text.
            const std::string number(t.substr(at + key.size(), t.find_first_of(",)", at) - at - key.size()));
            char* end = nullptr;
            const float value = std::strtof(number.c_str(), &end);
            // Text that is no number, zero or a negative value keeps the default duration of the
            // interaction.
            if (end != number.c_str() && value > 0.0f) result.duration = value;
        }
    }
    return result;
}

void InputAction::Update() {
    if (!enabled_) return;
    using Phase = InputActionContext::Phase;
    using Kind = Interaction::Kind;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& binding = bindings[i];
        if (binding.path == "<Mouse>/position" || binding.path == "<Touchscreen>/primaryTouch/position") {
            const Touch* touch = binding.path == "<Mouse>/position" ? nullptr : PrimaryTouch();
            if (binding.path != "<Mouse>/position" && !touch) continue;
            const glm::vec2 position = touch ? touch->position : Input::MousePosition();
            // lastValue_ starts at (-1, -1), so a first position of (0, 0) still counts as a
            // change.
            if (position != lastValue_) {
                lastValue_ = position;
                Raise(performed, Phase::Performed, position);
            }
            continue;
        }
        ButtonState button;
        if (!ReadButton(binding.path, button)) continue;
        const int index = static_cast<int>(i);
        if (activeBinding_ != -1 && activeBinding_ != index) continue;
        // A binding's own interactions replace those of the action; the two are not combined.
        const Interaction interaction =
            ParseInteraction(binding.interactions.empty() ? interactions : binding.interactions);
        const float now = Time::UnscaledTime();
        // pressed_ blocks a second start while a press runs, for example when another finger
        // begins under "press".
        if (button.pressed && !pressed_) {
            pressed_ = true;
            held_ = false;
            activeBinding_ = index;
            pressTime_ = now;
            Raise(started, Phase::Started, {1, 0});
            if (interaction.kind == Kind::None || interaction.kind == Kind::Press)
                Raise(performed, Phase::Performed, {1, 0});
        }
        // A button already down when the action is enabled stays silent until it is pressed anew,
        // because no start was recorded for it.
        if (!pressed_) continue;
        const bool longEnough = now - pressTime_ >= interaction.duration;
        // held_ makes a hold perform once, not on each later frame. Pressed at 1.0 with 0.4 s to
        // hold, a frame at 1.3 does nothing and one at 1.45 performs.
        if (interaction.kind == Kind::Hold && !held_ && button.down && longEnough) {
            held_ = true;
            Raise(performed, Phase::Performed, {1, 0});
        }
        if (interaction.kind == Kind::Tap && !held_ && button.down &&
            now - pressTime_ > interaction.duration) {
            held_ = true;  // too long for a tap: cancelled now, the release says nothing more
            Raise(canceled, Phase::Canceled, {0, 0});
        }
        // A primary touch that has left the list gives neither `down` nor `released`, so testing
        // `down` as well ends that press too. A press and release within one frame also pass
        // through here right after starting.
        if (button.released || !button.down) {
            pressed_ = false;
            activeBinding_ = -1;
            if (interaction.kind != Kind::Tap) {
                Raise(canceled, Phase::Canceled, {0, 0});
            } else if (!held_) {
                // With a limit of 0.2 s and a press at 1.0, a release at 1.15 performs. If the
                // next frame comes only at 1.25 and already shows the release, the check above was
                // skipped for want of `down`, and the tap is cancelled here.
                const bool tap = !button.lost && now - pressTime_ <= interaction.duration;
                if (tap) {
                    Raise(performed, Phase::Performed, {1, 0});
                } else {
                    Raise(canceled, Phase::Canceled, {0, 0});
                }
            }
        }
    }
}

}  // namespace engine
