#pragma once

namespace content {

// The scenes "SignIn", "SignOut" and "Game".
void RegisterScenes();

}  // namespace content
