#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InputAction.h"

namespace engine {

// A listener's handlers on the started, performed and canceled phases of actions, detached together.
// Detach (or destroy) it before the actions go.
class InputActionCallbacks {
public:
    using Handler = std::function<void(const InputActionContext&)>;
    InputActionCallbacks() = default;
    InputActionCallbacks(const InputActionCallbacks&) = delete;
    InputActionCallbacks& operator=(const InputActionCallbacks&) = delete;
    ~InputActionCallbacks() { Clear(); }

    // `handler` on all three phases of `action`.
    void Attach(InputAction& action, const Handler& handler);
    void Clear();

private:
    std::vector<std::pair<Event<const InputActionContext&>*, Subscription>> subscriptions_;
};

}  // namespace engine
