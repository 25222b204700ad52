/*
 * Draws the UI as one render pass. Fitting, canvas updates and transitions run before the draw
 * list is built, so the list and its clips reflect their results.
 */
#include "platform/ui/UiRenderPass.h"

#include "platform/render/IRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

void UiRenderPass::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RenderSystem::AddPass(kOrder, [](IRenderer& renderer) { Draw(renderer); });
}

void UiRenderPass::Draw(IRenderer& renderer) {
    ContentSizeFitter::FitAll(renderer);
    Canvas::UpdateAll();
    for (Selectable* s : Selectable::AllActive())
        s->ApplyTransition();
    std::optional<Rect> clip;
    for (const UiDrawList::Item& item : UiDrawList::Build()) {
        // The renderer's clip is set just where it differs from the previous item's; items under
        // an empty clip are skipped.
        if (item.clip != clip) renderer.SetClip(clip = item.clip);
        if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) continue;
        item.graphic->Render(renderer, CanvasGroup::EffectiveAlpha(item.graphic->Owner()));
    }
    // Clears the last clip so that it does not cut whatever is drawn next.
    if (clip) renderer.SetClip(std::nullopt);
}

}  // namespace engine
