#pragma once

namespace content {

// The scene the game opens with.
inline constexpr const char* kFirstScene = "SignIn";

// Registers every template, scene and data-asset class the game builds in code.
void RegisterAll();

}  // namespace content
