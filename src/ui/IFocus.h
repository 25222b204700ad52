#pragma once
#include <string>

// Something that acts on input only while its focus group is the current one (InputManager).
class IFocus {
public:
    virtual ~IFocus() = default;
    virtual std::string FocusGroup() const = 0;
    // Declared for implementers; nothing calls them.
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
