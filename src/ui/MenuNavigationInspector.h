#pragma once
#include <string>

#include "platform/core/Component.h"

class MenuBase;

// Lets designer-wired events reach the scene's navigator.
class MenuNavigationInspector : public engine::Component {
public:
    void ShowMenu(const std::string& menuId);
    void ShowMenu(MenuBase* menu);
    void Previous();
};
