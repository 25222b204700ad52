/*
 * Rebuilds the listed layouts whenever the animation has changed the spacing.
 */
#include "ui/UISpacingAnimation.h"

#include "ui/UIAnimationLayouts.h"

void UISpacingAnimation::AfterChange() {
    RebuildUILayouts(info.layouts);
}
