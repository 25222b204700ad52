/*
 * Narrows a palette change down to the one colour stored under the key of `id`.
 */
#include "ui/palettes/PaletteSubscriberUI.h"

#include "ui/palettes/PaletteKey.h"

void PaletteSubscriberUI::HandlePaletteChange(const std::shared_ptr<PaletteBase>& palette) {
    // Computed once: a later change of `id` takes effect only after `hash` is set back to -1.
    if (hash == -1) hash = PaletteKey(id);
    if (!palette || !palette->Colors().contains(hash)) return;
    HandlePaletteChange(palette->GetColor(hash));
}
