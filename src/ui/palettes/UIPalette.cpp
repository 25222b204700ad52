/*
 * Flattens the four colour groups into one table from key to colour and answers from it. Lookup
 * and update both call Colors() first, so they work on a filled table.
 */
#include "ui/palettes/UIPalette.h"

#include <string>
#include <utility>

#include "ui/palettes/PaletteInstanceManager.h"
#include "ui/palettes/PaletteKey.h"

const std::map<PaletteBase::Key, engine::Color>& UIPalette::Colors() {
    // A table with entries counts as built: later edits to the groups show only after ClearColors.
    if (!_colors.empty()) return _colors;
    const std::pair<const char*, const ColorInfo*> groups[] = {
        {"background", &background}, {"primary", &primary}, {"secondary", &secondary}, {"text", &text}};
    for (const auto& [name, info] : groups) {
        const std::pair<const char*, engine::Color> shades[] = {
            {".main", info->main},         {".dark", info->dark},   {".darker", info->darker},
            {".darkest", info->darkest},   {".light", info->light}, {".lighter", info->lighter},
            {".lightest", info->lightest}, {".text", info->text}};
        // The name is joined before hashing, so "primary" and ".dark" give the key of
        // "primary.dark".
        for (const auto& [shade, color] : shades)
            _colors[PaletteKey(std::string(name) + shade)] = color;
    }
    return _colors;
}

void UIPalette::UpdateColor(Key index, engine::Color color) {
    // Fills the table first: a single new entry in an empty table would pass for a built one, and
    // the 32 group colours would be left out.
    Colors();
    _colors[index] = color;
    PaletteInstanceManager* manager = PaletteInstanceManager::Instance();
    if (manager && manager->CurrentPalette.get() == this) manager->HandleChange(manager->CurrentPalette);
}

engine::Color UIPalette::GetColor(Key index) {
    const auto& colors = Colors();
    const auto it = colors.find(index);
    return it == colors.end() ? engine::Color{0, 0, 0, 0} : it->second;
}
