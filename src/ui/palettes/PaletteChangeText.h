#pragma once
#include "platform/core/Ref.h"
#include "ui/palettes/PaletteSubscriberUI.h"

namespace engine {
class Label;
}

// Paints a text label in its palette colour.
class PaletteChangeText : public PaletteSubscriberUI {
public:
    engine::Ref<engine::Label> graphic;

    void OnEditorReset() override;
    using PaletteSubscriberUI::HandlePaletteChange;
    void HandlePaletteChange(engine::Color color) override;
};
