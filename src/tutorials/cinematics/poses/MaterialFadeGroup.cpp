/*
 * Copies a material's inverted Amount into a canvas group's opacity on each late tick, clamped to
 * 0..1.
 */
#include "tutorials/cinematics/poses/MaterialFadeGroup.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"

namespace Cinematics {

void MaterialFadeGroup::LateTick() {
    if (!material || !group) return;
    group->alpha = std::clamp(1.0f - material->GetFloat("Amount", 0.0f), 0.0f, 1.0f);
}

}  // namespace Cinematics
