/*
 * Fills, places and times a single reusable bubble whose visibility is just its group's alpha. The
 * full Show sets the content and then calls the short one, which positions the bubble, reveals it
 * and starts the hide timer.
 */
#include "ui/notifications/AlertUI.h"

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/connectors/UITransformConnector.h"

namespace Utilities::UI {

AlertUI* AlertUI::ins() {
    // Searched for only while the cached reference is empty, so a destroyed alert is replaced at
    // the next call.
    if (!_ins) _ins = engine::Engine::FindObjectOfType<AlertUI>();
    return _ins.Get();
}

void AlertUI::OnCreated() {
    // Hidden until the first Show.
    if (cg) cg->alpha = 0.0f;
}

void AlertUI::Show(const engine::Sprite& icon, const std::string& message, engine::SceneObject* target,
                   glm::vec2 offset) {
    // A null target keeps the one followed before.
    if (target && connector) connector->connectTo = target;
    if (alertT) alertT->SetAnchoredPosition(offset);
    if (image) image->sprite = icon;
    if (text) {
        // Rich text is off so that markup characters in the message appear as typed.
        text->richText = false;
        text->text = message;
    }
    Show();
}

void AlertUI::Show() {
    // Without this the earlier timer would cut the new display short. With 2 seconds, shows at 0
    // and 1.5 hide once, at 3.5.
    StopRoutine(oldHideRoutine);
    if (connector) connector->SetPosition();
    if (cg) cg->alpha = 1.0f;
    oldHideRoutine = StartRoutine(ComponentExtensions::Later(
        [self = engine::Ref<AlertUI>(this)] {
            if (self) self->Hide();
        },
        timeToHide));
}

void AlertUI::Hide() {
    if (cg) cg->alpha = 0.0f;
}

void AlertUI::OnEditorReset() {
    alertT = Owner().ChildCount() > 0 ? Owner().Child(0)->GetComponent<engine::RectTransform>() : nullptr;
    cg = Owner().GetComponent<engine::CanvasGroup>();
    connector = Utilities::Helper::GetAddComponent<UITransformConnector>(Owner());
    text = Owner().GetComponentInChildren<engine::Label>(true);
    image = Owner().GetComponentInChildren<engine::Image>(true);
}

}  // namespace Utilities::UI
