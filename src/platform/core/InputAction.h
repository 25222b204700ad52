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
// Bindings: "<Keyboard>/w" (any key by its lower-case name), "<Mouse>/leftButton" (also rightButton,
// middleButton), "<Mouse>/position". Interactions: none (a button starts and performs on press, cancels
// on release; a value performs whenever it changes), "Press" (the same for a button), "Hold" (a button
// starts on press and is performed once held 0.4 s; a release cancels it).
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
    // Reads this frame's input and raises the phases; called by the engine once per frame.
    void Update();

    static constexpr float kHoldTime = 0.4f;

private:
    void Raise(Event<const InputActionContext&>& event, InputActionContext::Phase phase, glm::vec2 value);
    bool enabled_ = false;
    bool pressed_ = false;
    bool held_ = false;
    float pressTime_ = 0.0f;
    glm::vec2 lastValue_{-1.0f};
};

}  // namespace engine
