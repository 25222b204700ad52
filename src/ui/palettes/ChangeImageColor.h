#pragma once
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}

namespace Utilities::UI {

// Sets an image's colour, from a colour or from hex text ("#e0a030").
class ChangeImageColor : public engine::Component {
public:
    engine::Ref<engine::Image> img;

    void Set(engine::Color color);
    // Malformed text gives transparent black, as ColorHelper reads it.
    void Set(std::string_view hex);
    // Builder set-up: the image of its own object, added when missing.
    void OnEditorReset();
};

}  // namespace Utilities::UI
