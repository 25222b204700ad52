/*
 * Builds a confirmation dialog as nested UI objects: a dimming panel, a framed box inside it, and
 * the texts and buttons inside the box. The ConfirmationMenu sits on the dimming panel, not the
 * frame, so its show and hide animation belongs to the whole dialog. The caller gets the menu back
 * and links it to whatever opens it.
 */
#include "content/meta/SurvivalDialog.h"

#include "content/ui/MenuLook.h"
#include "platform/core/SceneObject.h"
#include "ui/ConfirmationMenu.h"

namespace content {

using namespace content::uikit;

ConfirmationMenu* SurvivalDialog(engine::SceneObject& parent, const std::string& name, const Place& place,
                                 const std::string& menuId, const DialogText& title, const DialogText& text,
                                 const DialogText& cancel, const DialogText& accept,
                                 engine::Color acceptColor) {
    engine::Image* dim = Panel(parent, name, place, engine::Color{0, 0, 0, 0.65f});
    engine::Image* frame = Panel(dim->Owner(), "Frame", Place::Centre({900, 440}), menus::kPanel);
    menus::LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -70}, {-60, 70}}, title.id, title.english,
                     44)
        ->bold = true;
    menus::LocalText(frame->Owner(), "Text", Place::Centre({800, 130}, {0, 20}), text.id, text.english, 30,
                     menus::kMuted)
        ->wrap = true;
    auto* dialog = menus::AddMenu<ConfirmationMenu>(
        dim->Owner(), menuId, menus::AddShowHide(dim->Owner(), false, frame->Rect(), 0.9f));
    // Both buttons hang from the frame's bottom centre. At 340 wide and 200 off centre they span
    // -370 to -30 and 30 to 370, which leaves a gap of 60.
    dialog->m_cancelButton =
        menus::LocalButton(frame->Owner(), "Cancel", {{0.5f, 0}, {0.5f, 0}, {-200, 80}, {340, 96}}, cancel.id,
                           cancel.english, menus::kButton);
    dialog->m_acceptButton =
        menus::LocalButton(frame->Owner(), "Accept", {{0.5f, 0}, {0.5f, 0}, {200, 80}, {340, 96}}, accept.id,
                           accept.english, acceptColor);
    return dialog;
}

}  // namespace content
