#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/Helper.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

// Delays on a component, get-or-add, and the accent-blind text search.
class ComponentExtensions {
public:
    // Runs `action` after `seconds` of scaled game time, unless the component's object is deactivated or
    // removed first.
    static void ExecuteLater(engine::Component& component, std::function<void()> action, float seconds);
    // The same with a wait the caller made.
    static void ExecuteLater(engine::Component& component, std::function<void()> action, engine::Wait wait);
    static engine::Routine Later(std::function<void()> action, float seconds);
    static engine::Routine Later(std::function<void()> action, engine::Wait wait);

    template <class T>
    static T* GetAddComponent(engine::SceneObject& object) {
        return Utilities::Helper::GetAddComponent<T>(object);
    }
    template <class T>
    static T* GetAddComponent(engine::Component& component) {
        return Utilities::Helper::GetAddComponent<T>(component.Owner());
    }

    // True when `search` is blank, or when `text` contains it ignoring case and accents (the search is
    // trimmed first): "  cafe" finds "Un Café".
    static bool SearchCompare(std::string_view text, std::string_view search);
    // The compatibility decomposition (NFKD) of the UTF-8 text with everything outside ASCII dropped:
    // "Café" -> "Cafe".
    static std::string RemoveAccents(std::string_view text);
};
