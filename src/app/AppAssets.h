#pragma once

// Registers the app's data-asset classes: the game's values, the services' settings, the mixer and the
// sound clips.
void RegisterAppAssets();
