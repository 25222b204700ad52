#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/audio/ClipInfo.h"
#include "platform/ui/Image.h"

class ColorPalette;

namespace Utilities::UI {

// One toast request, copied by value. Title, content and the action text are localisation ids; a title
// or content without a translation is shown as it stands.
struct UINotificationInfo {
    std::string title;
    std::string content;  // empty: a title-only toast
    engine::Sprite icon;  // shown when given
    bool hasCloseButton = false;
    std::string actionButtonText;  // empty: no action button
    std::shared_ptr<const ColorPalette> palette;
    std::function<void()> actionButtonHandler;  // run when the action button is pressed
    float duration = 0.0f;                      // above 0: hides itself after this many seconds
    Audio::ClipInfo audio;
};

}  // namespace Utilities::UI
