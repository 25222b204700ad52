#include "platform/ui/UiRenderPass.h"

#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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
    Canvas::UpdateAll();
    for (Selectable* s : Selectable::AllActive())
        s->ApplyTransition();
    for (const UiDrawList::Item& item : UiDrawList::Build()) {
        item.graphic->Render(renderer, CanvasGroup::EffectiveAlpha(item.graphic->Owner()));
    }
}

}  // namespace engine
