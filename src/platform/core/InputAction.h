#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Event.h"

namespace engine {

class InputAction;

// What a phase callback of an action receives.
struct InputActionContext {
    enum class Phase { Started, Performed, Canceled };
    const InputAction* action = nullptr;
    Phase phase = Phase::Started;
    glm::vec2 value{0.0f};  // a position for value actions, 1 or 0 for buttons
};

// One action of an action map: its bindings decide when it starts, is performed and is cancelled.
// Bindings: "<Keyboard>/w" (any key by its lower-case name, also "f1" to "f12"), "<Mouse>/leftButton" (also rightButton,
// middleButton), "<Mouse>/position", "<Touchscreen>/press" (any finger), "<Touchscreen>/primaryTouch/press"
// and ".../tap" (the first finger down; the Tap interaction tells a tap),
// "<Touchscreen>/primaryTouch/position". Interactions: none (a button starts and performs on press, cancels
// on release; a value performs whenever it changes), "Press" (the same for a button), "Hold" or
// "Hold(duration=S)" (a button starts on press and is performed once held 0.4 s, or S; a release cancels it),
// "Tap" or "Tap(duration=S)" (starts on press, is performed on a release within 0.2 s, or S; held longer or
// lost, it is cancelled). While one binding drives a button action, presses of its other bindings are
// ignored, so a click that the desktop also reports as a touch counts once.
class InputAction {
public:
    struct Binding {
        std::string path;
        std::string interactions;
    };

    std::string name;
    std::string type;  // "Button", "Value", "PassThrough"
    std::string expectedControlType;
    std::string interactions;
    std::vector<Binding> bindings;

    Event<const InputActionContext&> started;
    Event<const InputActionContext&> performed;
    Event<const InputActionContext&> canceled;

    bool Enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    void Disable();
    // The position its bindings give now (a touch's, else the mouse's); zero without a position binding.
    glm::vec2 ReadVector2() const;
    // Reads this frame's input and raises the phases; called by the engine once per frame.
    void Update();

    static constexpr float kHoldTime = 0.4f;
    static constexpr float kTapTime = 0.2f;

    struct Interaction {
        enum class Kind { None, Press, Hold, Tap };
        Kind kind = Kind::None;
        float duration = 0.0f;
    };
    // "Hold(duration=1)" and the like; an unknown name is none.
    static Interaction ParseInteraction(const std::string& text);

private:
    void Raise(Event<const InputActionContext&>& event, InputActionContext::Phase phase, glm::vec2 value);
    bool enabled_ = false;
    bool pressed_ = false;
    bool held_ = false;  // a hold performed, or a tap cancelled for its length
    float pressTime_ = 0.0f;
    int activeBinding_ = -1;
    glm::vec2 lastValue_{-1.0f};
};

}  // namespace engine
