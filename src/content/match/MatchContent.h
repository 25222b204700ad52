#pragma once
#include "platform/core/Color.h"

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
// A floating number (a PointsUI) in that colour and text size: it pops in and rises for half a second.
void BuildNumber(engine::SceneObject& root, engine::Color color, float size);
void BuildReviveScreen(engine::SceneObject& root);
// The HUD's pooled pieces (damage numbers, touch markers, ammunition icons, coin flights) and the HUDs
// of the story fights against several enemies and against the clock.
void RegisterHudTemplates();
inline constexpr const char* kMultipleEnemiesHudTemplate = "Multiple Enemies HUD";
inline constexpr const char* kMinionsOnTimeHudTemplate = "Minions On Time HUD";

}  // namespace content
