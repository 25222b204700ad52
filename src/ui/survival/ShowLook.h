#pragma once
#include "platform/core/Ref.h"
#include "ui/UIAnimator.h"

// Shows or hides a look of the survival map's buttons and nodes; an unset look is left alone.
inline void ShowLook(const engine::Ref<UIAnimator>& look, bool shown) {
    if (!look) return;
    if (shown) {
        look->Show();
    } else {
        look->Hide();
    }
}
