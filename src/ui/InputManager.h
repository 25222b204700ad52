#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"

class IFocus;

// The scene's input focus: one group name, or none, is current. The first manager of a scene is the
// instance (a later one removes itself); the focus is none when it is created and when it goes.
class InputManager : public engine::Component {
public:
    static InputManager* Instance();
    static const std::optional<std::string>& CurrentFocus();

    static void Select(const std::optional<std::string>& group);
    // The object's group, or none without an object.
    static void Select(const IFocus* focus);
    // The object's group (none without an object) is the current one.
    static bool HasFocus(const IFocus* focus);
    static bool HasFocus(const std::optional<std::string>& group);

    void OnCreated() override;
    void OnRemoved() override;
};
