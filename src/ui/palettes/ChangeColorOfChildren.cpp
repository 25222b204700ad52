/*
 * Keeps one tint and writes it to the graphics found; an inactive graphic keeps its colour until a
 * later pass finds it active.
 */
#include "ui/palettes/ChangeColorOfChildren.h"

#include "platform/ui/Graphic.h"

void ChangeColorOfChildren::Tint(engine::Color value) {
    tint = value;
    TintEverything();
}

void ChangeColorOfChildren::TintEverything() {
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>()) {
        if (graphic->IsActiveAndEnabled()) graphic->color = tint;
    }
}
