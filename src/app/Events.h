#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The shared multicast callback types, wired from code. Objects are passed as Refs so a listener that
// keeps one sees when it is gone.
class Events {
public:
    using StringEvent = engine::Event<const std::string&>;
    using Vector2Event = engine::Event<glm::vec2>;
    using Vector3Event = engine::Event<glm::vec3>;
    using IntEvent = engine::Event<int>;
    using FloatEvent = engine::Event<float>;
    using ObjectEvent = engine::Event<const engine::Ref<engine::Object>&>;
    using SceneObjectEvent = engine::Event<const engine::Ref<engine::SceneObject>&>;
    using Event = engine::Event<>;
    using BoolEvent = engine::Event<bool>;
    using SceneObjectCompareEvent =
        engine::Event<const engine::Ref<engine::SceneObject>&, const engine::Ref<engine::SceneObject>&>;
    using Vector3CompareEvent = engine::Event<glm::vec3, glm::vec3>;
};
