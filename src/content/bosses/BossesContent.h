#pragma once

namespace content {

// The bosses: their characters, their abilities' objects (gases, lasers, effects), the arenas that
// hold their levels' mechanics, and their data-asset classes.
void RegisterBossesContent();

void RegisterBossAssets();
void RegisterZevideTemplates();
void RegisterDraculaTemplates();
void RegisterRatTemplates();
void RegisterScientistTemplates();
void RegisterPulseTemplates();
void RegisterMachinistTemplates();

}  // namespace content
