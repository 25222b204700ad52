/*
 * Takes the label of its own object at set-up and copies to it each colour the base class passes
 * on.
 */
#include "ui/palettes/PaletteChangeText.h"

#include "platform/ui/Label.h"

void PaletteChangeText::OnEditorReset() {
    graphic = Owner().GetComponent<engine::Label>();
    Subscribe();
}

void PaletteChangeText::HandlePaletteChange(engine::Color color) {
    if (graphic) graphic->color = color;
}
