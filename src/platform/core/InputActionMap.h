#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/InputAction.h"

namespace engine {

// A named set of actions, enabled and disabled together.
class InputActionMap {
public:
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;

    bool Enabled() const { return enabled_; }
    void Enable();
    void Disable();
    InputAction* FindAction(std::string_view actionName) const;
    void Update();

private:
    bool enabled_ = false;
};

}  // namespace engine
