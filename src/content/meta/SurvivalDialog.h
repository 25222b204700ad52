#pragma once
#include <string>

#include "content/ui/UiBuilder.h"
#include "platform/core/Color.h"

class ConfirmationMenu;

namespace content {

// A text of a survival dialog: its table id and its English words.
struct DialogText {
    std::string id;
    std::string english;
};

// The survival screens' confirmation dialog: a dimmed `place` of `parent` with a framed title, a wrapped
// text and two buttons (cancel on the left, accept on the right in `acceptColor`).
ConfirmationMenu* SurvivalDialog(engine::SceneObject& parent, const std::string& name,
                                 const uikit::Place& place, const std::string& menuId,
                                 const DialogText& title, const DialogText& text, const DialogText& cancel,
                                 const DialogText& accept, engine::Color acceptColor);

}  // namespace content
