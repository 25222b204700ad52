#pragma once

// Registers the match's data-asset classes: levels, the registry, loader descriptions, creators.
void RegisterMatchAssets();
