#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The match's data-asset classes and the templates of a match tree's steps.
void RegisterMatchContent();
void RegisterMatchTemplates();
void RegisterBountyCardTemplates();
void RegisterResultTemplates();
void RegisterBountyMenuTemplates();

// The match HUD (HudTemplates.cpp) and the revive dialog it carries (ReviveTemplate.cpp).
void BuildMatchHud(engine::SceneObject& root);
void BuildReviveScreen(engine::SceneObject& root);
// The HUD's pooled pieces (damage numbers, touch markers, ammunition icons, coin flights) and the HUDs
// of the story fights against several enemies and against the clock.
void RegisterHudTemplates();
inline constexpr const char* kMultipleEnemiesHudTemplate = "Multiple Enemies HUD";
inline constexpr const char* kMinionsOnTimeHudTemplate = "Minions On Time HUD";

}  // namespace content
