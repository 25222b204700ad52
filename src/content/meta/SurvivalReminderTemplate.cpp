// The reminder beside the main menu that offers the survival map after repeated losses on one level.
#include "content/meta/SurvivalContent.h"
#include "content/meta/SurvivalDialog.h"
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

// The root is stretched over its parent with no inset, and the dialog fills the root, so the
// dimming covers whatever area the reminder is placed in.
void BuildFailReminder(engine::SceneObject& root) {
    auto* area = root.AddComponent<engine::RectTransform>();
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    ConfirmationMenu* dialog = SurvivalDialog(
        root, "Fail Reminder", Place::Fill(), "survival-reminder",
        {"survival.reminder.title", "A hard level?"},
        {"survival.reminder.text",
         "On the survival map you can go back to the start of a section you have passed and get "
         "money back for the levels you give up."},
        {"survival.reminder.later", "Not now"}, {"survival.reminder.map", "To the map"}, menus::kAccent);
    // The reminder component sits on the root, outside the dialog, and so is not part of what the
    // dialog's own animation shows and hides.
    auto* reminder = root.AddComponent<FailStateReminder>();
    reminder->dialog = dialog;
    reminder->triesToShowList = {3, 5};
    // The same constant names the map's section body at its registration, so the reminder and the
    // map cannot drift apart when the id changes.
    reminder->mapMenuId = kSurvivalMapMenu;
}

}  // namespace

void RegisterSurvivalReminderTemplate() {
    engine::Templates::Register(kSurvivalFailReminderTemplate, BuildFailReminder);
}

}  // namespace content
