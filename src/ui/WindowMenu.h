#pragma once
#include <optional>
#include <string>

#include "ui/MenuBase.h"

// A menu in its own focus group ("window"), closed by Escape. It remembers the focus it took and gives it
// back one frame after it hides.
class WindowMenu : public MenuBase {
public:
    std::optional<std::string> previousFocus;

    std::string FocusGroup() const override;
    void Show() override;
    void Hide() override;
    void UpdateActions() override;
};
