#pragma once

// Registers the match's data-asset classes (the character creator's choices).
void RegisterMatchAssets();
