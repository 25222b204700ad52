#pragma once
#include "platform/core/Color.h"
#include "platform/core/DataAsset.h"

// The six colours of a toast or a form field's state: two main tones for backgrounds, two secondary tones
// for buttons and icons, and two text colours.
class ColorPalette : public engine::DataAsset {
public:
    engine::Color mainTone1 = engine::Color::White();
    engine::Color mainTone2 = engine::Color::White();
    engine::Color secondaryTone1 = engine::Color::White();
    engine::Color secondaryTone2 = engine::Color::White();
    engine::Color textColor = engine::Color::Black();
    engine::Color textColor2 = engine::Color::Black();

    template <class V>
    void Fields(V& v) {
        v("mainTone1", mainTone1);
        v("mainTone2", mainTone2);
        v("secondaryTone1", secondaryTone1);
        v("secondaryTone2", secondaryTone2);
        v("textColor", textColor);
        v("textColor2", textColor2);
        DataAsset::Fields(v);
    }
};
