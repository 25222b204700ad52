#pragma once
#include <map>

#include "ui/palettes/PaletteBase.h"

// A palette of four groups (background, primary, secondary, text) of eight shades each, keyed by the hash
// of "group.shade". The key table is built from the groups on first use; UpdateColor changes the table
// only (and repaints when this is the current palette), so a rebuilt table drops those changes.
class UIPalette : public PaletteBase {
public:
    struct ColorInfo {
        engine::Color main, dark, darker, darkest, light, lighter, lightest, text;
    };
    ColorInfo background, primary, secondary, text;

    const std::map<Key, engine::Color>& Colors() override;
    void UpdateColor(Key index, engine::Color color) override;
    // Transparent black for a key the palette does not have.
    engine::Color GetColor(Key index) override;
    // Empties the key table (the next Colors() rebuilds it).
    void ClearColors() { _colors.clear(); }

private:
    std::map<Key, engine::Color> _colors;
};
