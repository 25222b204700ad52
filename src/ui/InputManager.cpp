/*
 * Keeps the current focus group in a function-local static, so Select and HasFocus work on it
 * without an instance. The component's own lifetime matters only for resetting it. Taking the
 * instance slot clears the focus, and so does giving it up.
 */
#include "ui/InputManager.h"

#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "ui/IFocus.h"

namespace {
engine::Ref<InputManager>& Current() {
    static engine::Ref<InputManager> current;
    return current;
}

std::optional<std::string>& Focus() {
    static std::optional<std::string> focus;
    return focus;
}

std::optional<std::string> GroupOf(const IFocus* focus) {
    return focus ? std::optional<std::string>(focus->FocusGroup()) : std::nullopt;
}
}  // namespace

InputManager* InputManager::Instance() {
    return Current().Get();
}

const std::optional<std::string>& InputManager::CurrentFocus() {
    return Focus();
}

void InputManager::Select(const std::optional<std::string>& group) {
    Focus() = group;
}

void InputManager::Select(const IFocus* focus) {
    Focus() = GroupOf(focus);
}

bool InputManager::HasFocus(const IFocus* focus) {
    // Two empty optionals compare equal, so a null object has the focus exactly while no group is
    // selected.
    return GroupOf(focus) == Focus();
}

bool InputManager::HasFocus(const std::optional<std::string>& group) {
    return group == Focus();
}

void InputManager::OnCreated() {
    if (!ClaimSingleInstance(Current(), *this)) return;
    Focus().reset();
}

void InputManager::OnRemoved() {
    // A manager that did not hold the slot leaves here, so its removal does not clear the focus.
    if (!ReleaseSingleInstance(Current(), *this)) return;
    Focus().reset();
}
