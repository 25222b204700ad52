#pragma once
#include <string>

#include "platform/core/Color.h"
#include "ui/palettes/PaletteBase.h"
#include "ui/palettes/PaletteSubscriberBase.h"

// A subscriber painted by one named colour of the palette ("primary.main"); a palette without that
// colour leaves it as it is.
class PaletteSubscriberUI : public PaletteSubscriberBase {
public:
    std::string id;
    PaletteBase::Key hash = -1;  // the key of `id`; -1 until first computed

    void HandlePaletteChange(const std::shared_ptr<PaletteBase>& palette) override;
    virtual void HandlePaletteChange(engine::Color color) = 0;
};
