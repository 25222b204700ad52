/*
 * Fills, places and animates the scene's tooltip. Show writes the text to both labels, hands the
 * connector a position and an offset worked out from the target, and starts the animator last; a
 * part that is not set is skipped.
 */
#include "ui/notifications/Tooltip.h"

#include "app/SingleInstance.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UIScreenConnector.h"

namespace Utilities::UI {

void Tooltip::OnCreated() {
    if (!ClaimSingleInstance(instance_, *this, DuplicateRemoves::Object)) return;
    if (connector) connector->onUpdate = false;
}

void Tooltip::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

bool Tooltip::Showing() const {
    return anim && anim->Showing();
}

void Tooltip::Show(const std::string& text, const engine::RectTransform& target) {
    if (label) label->text = text;
    if (growthText) growthText->text = text;
    if (connector) {
        const glm::vec3 at = target.Owner().Position();
        connector->Position = {at.x, at.y};
        const float textHeight = growthText && growthText->Rect() ? growthText->Rect()->SizeDelta().y : 0.0f;
        // Half the target's height plus half the text's, downwards: 40 and 20 give -30, so two
        // centred rectangles would meet edge to edge.
        connector->offset2D = {0.0f, -(target.SizeDelta().y + textHeight) / 2.0f};
        connector->SetPosition();
    }
    if (anim) anim->Show();
}

void Tooltip::Hide() {
    if (anim) anim->Hide();
}

}  // namespace Utilities::UI
