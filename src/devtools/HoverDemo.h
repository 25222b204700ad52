#pragma once

namespace devtools {

// A developer's look at picking 3D objects with the pointer (not a game screen): crates and balls with
// 3D colliders stand on a floor; the one under the pointer lights up, a left press picks it up, it
// follows the pointer and is set down on whatever is below it on release (the snap onto the surface
// below), a right press puts it back. A grey post on another layer is never picked; a sign turns in 3D
// above them. tools/hover_view
// opens the scene in a window; the game's content never registers it.
inline constexpr const char* kHoverDemoScene = "Hover Demo";

void RegisterHoverDemo();

}  // namespace devtools
