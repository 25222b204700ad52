#pragma once

// Registers the duel's data-asset classes: characters, weapons and the enemy brain.
void RegisterCombatAssets();
