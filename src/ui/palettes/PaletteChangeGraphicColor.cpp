/*
 * Takes the graphic of its own object at set-up and copies to it each colour the base class passes
 * on.
 */
#include "ui/palettes/PaletteChangeGraphicColor.h"

#include "platform/ui/Graphic.h"

void PaletteChangeGraphicColor::OnEditorReset() {
    graphic = Owner().GetComponent<engine::Graphic>();
    Subscribe();
}

void PaletteChangeGraphicColor::HandlePaletteChange(engine::Color color) {
    if (graphic) graphic->color = color;
}
