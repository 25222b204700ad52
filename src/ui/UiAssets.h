#pragma once

namespace ui {

// Registers the data-asset classes of the UI (the menu graph).
void RegisterUiAssets();

}  // namespace ui
