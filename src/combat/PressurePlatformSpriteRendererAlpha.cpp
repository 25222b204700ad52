/*
 * Each frame replaces the sprite's alpha with the platform's health share and keeps its starting
 * colour otherwise.
 */
#include "combat/PressurePlatformSpriteRendererAlpha.h"

void PressurePlatformSpriteRendererAlpha::OnCreated() {
    if (sprite) startColor = sprite->color;
}

void PressurePlatformSpriteRendererAlpha::Tick() {
    if (!sprite || !platform) return;
    engine::Color color = startColor;
    const float full = platform->MaxHealth();
    // Health 15 of 30 gives alpha 0.5; a full health of 0 must not be divided by.
    color.a = platform->Active() && full > 0.0f ? platform->health / full : 0.0f;
    sprite->color = color;
}
