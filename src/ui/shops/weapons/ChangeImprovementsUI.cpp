/*
 * Keeps the latest list in a member and redraws it while the text is hidden. ChangeImprovements
 * starts a fade-out if the list is showing, and the end of that fade calls Rebuild, which creates
 * the lines and fades them in.
 */
#include "ui/shops/weapons/ChangeImprovementsUI.h"

#include "app/Helper.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

void ChangeImprovementsUI::Initialize() {
    // Reached from both OnCreated and ChangeImprovements; the flag keeps the subscription single,
    // so one fade gives one rebuild.
    if (initialized || !improvementAnim) return;
    initialized = true;
    improvementAnim->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
        // The end of a fade-in is ignored; rebuilding there would call Show again.
        if (!shown) Rebuild();
    });
}

void ChangeImprovementsUI::ChangeImprovements(std::vector<ImprovementInfo> list) {
    Initialize();
    improvements = std::move(list);
    // A list not shown yet has nothing to fade out.
    if (improvementAnim && improvementAnim->Showing()) {
        // Rebuild reads the member when the fade ends, so the list has to be stored before this
        // call.
        improvementAnim->Hide();
    } else {
        Rebuild();
    }
}

void ChangeImprovementsUI::Rebuild() {
    if (!container) return;
    Utilities::Helper::DestroyAllChildren(*container);
    for (const ImprovementInfo& improvement : improvements) {
        engine::SceneObject* line =
            Utilities::Helper::CreateChild(container.Get(), "improvement", improvementTemplateText);
        if (auto* label = line->GetComponentInChildren<engine::Label>()) label->text = improvement.Text();
    }
    if (improvementAnim) improvementAnim->Show();
    if (auto* rect = container->GetComponent<engine::RectTransform>())
        engine::LayoutPass::ForceRebuildLayoutImmediate(*rect);
}
