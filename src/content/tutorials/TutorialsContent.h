#pragma once

namespace content {

// The tutorials' templates: the in-match steps before the fight (GameplayTutorialTemplate.cpp).
void RegisterTutorialsContent();
inline constexpr const char* kGameplayTutorialTemplate = "Gameplay Tutorial";

}  // namespace content
