/*
 * Fills an unset target from the configured image before the base set-up.
 */
#include "ui/UIColorAnimation.h"

void UIColorAnimation::Init() {
    if (!info.g) info.g = info.graphic.Get();
    UIGraphicColorAnimation::Init();
}
