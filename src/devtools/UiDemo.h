#pragma once

namespace devtools {

// A developer's demo of the UI layer (not a game screen): three menus on a navigation graph (the toolkit
// page shows forms, toasts, a tooltip, palettes and slots), a window with its own focus group and a
// confirmation dialog, made of the layer's widgets. The template builds the
// whole screen; the scene holds a camera and the template. tools/ui_demo opens the scene in a window.
// The game's content never registers them: the tool and its test call RegisterUiDemo themselves.
inline constexpr const char* kUiDemoTemplate = "UI Demo";
inline constexpr const char* kUiDemoScene = "UI Demo";

void RegisterUiDemo();

}  // namespace devtools
