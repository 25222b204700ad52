// The reminder beside the main menu that offers the survival map after repeated losses on one level.
#include "content/meta/SurvivalContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "ui/ConfirmationMenu.h"
#include "ui/survival/FailStateReminder.h"

namespace content {

namespace {

using engine::Color;
using namespace content::uikit;

void BuildFailReminder(engine::SceneObject& root) {
    auto* area = root.AddComponent<engine::RectTransform>();
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    engine::Image* dim = Panel(root, "Fail Reminder", Place::Fill(), Color{0, 0, 0, 0.65f});
    engine::Image* frame = Panel(dim->Owner(), "Frame", Place::Centre({900, 440}), menus::kPanel);
    menus::LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -70}, {-60, 70}},
                     "survival.reminder.title", "A hard level?", 44)
        ->bold = true;
    menus::LocalText(frame->Owner(), "Text", Place::Centre({800, 130}, {0, 20}), "survival.reminder.text",
                     "On the survival map you can go back to the start of a section you have passed and get "
                     "money back for the levels you give up.",
                     30, menus::kMuted);
    auto* dialog = menus::AddMenu<ConfirmationMenu>(
        dim->Owner(), "survival-reminder", menus::AddShowHide(dim->Owner(), false, frame->Rect(), 0.9f));
    dialog->m_cancelButton =
        menus::LocalButton(frame->Owner(), "Cancel", {{0.5f, 0}, {0.5f, 0}, {-200, 80}, {340, 96}},
                           "survival.reminder.later", "Not now", menus::kButton);
    dialog->m_acceptButton =
        menus::LocalButton(frame->Owner(), "Map", {{0.5f, 0}, {0.5f, 0}, {200, 80}, {340, 96}},
                           "survival.reminder.map", "To the map", menus::kAccent);
    auto* reminder = root.AddComponent<FailStateReminder>();
    reminder->dialog = dialog;
    reminder->triesToShowList = {3, 5};
    reminder->mapMenuId = kSurvivalMapMenu;
}

}  // namespace

void RegisterSurvivalReminderTemplate() {
    engine::Templates::Register(kSurvivalFailReminderTemplate, BuildFailReminder);
}

}  // namespace content
