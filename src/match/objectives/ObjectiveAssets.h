#pragma once

// Registers the objective kinds, so that level assets can name them under "$type".
void RegisterObjectiveAssets();
