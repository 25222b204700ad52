#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

// Rebuilds the listed layouts at once, in list order (the spacing and width kinds move what they hold).
inline void RebuildUILayouts(const std::vector<engine::Ref<engine::RectTransform>>& layouts) {
    for (const auto& layout : layouts) {
        if (engine::RectTransform* rt = layout.Get())
            engine::LayoutPass::ForceRebuildLayoutImmediate(*rt);
    }
}
