/*
 * Writes a colour to one image. Hex text is turned into a colour first and then takes the same
 * path, so both forms skip a missing image.
 */
#include "ui/palettes/ChangeImageColor.h"

#include "app/ColorHelper.h"
#include "app/Helper.h"
#include "platform/ui/Image.h"

namespace Utilities::UI {

void ChangeImageColor::Set(engine::Color color) {
    if (img) img->color = color;
}

void ChangeImageColor::Set(std::string_view hex) {
    Set(ColorHelper::ColorFromHex(hex));
}

void ChangeImageColor::OnEditorReset() {
    img = Utilities::Helper::GetAddComponent<engine::Image>(Owner());
}

}  // namespace Utilities::UI
