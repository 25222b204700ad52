#pragma once
#include "platform/core/Ref.h"
#include "ui/palettes/PaletteSubscriberUI.h"

namespace engine {
class Graphic;
}

// Paints a graphic (an image, a panel) in its palette colour.
class PaletteChangeGraphicColor : public PaletteSubscriberUI {
public:
    engine::Ref<engine::Graphic> graphic;

    void OnEditorReset() override;
    using PaletteSubscriberUI::HandlePaletteChange;
    void HandlePaletteChange(engine::Color color) override;
};
