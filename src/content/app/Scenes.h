#pragma once

namespace content {

// The scene "Game" (the start-up scenes "SignIn" and "SignOut" come with the app content).
void RegisterScenes();

}  // namespace content
