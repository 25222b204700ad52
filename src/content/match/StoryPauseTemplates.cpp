// The pause menu of a story level: the match's pause menu with the open level's objectives beside its
// card, each with its check mark when an earlier match completed it.
#include "content/match/StoryContent.h"
#include "content/ui/MenuLook.h"
#include "match/objectives/ObjectiveUIManager.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {

namespace {

using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

// A title over the rows of the open level's objectives, stacked from the top.
void BuildObjectivesList(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 410});
    Panel(root, "Background", Place::Fill(), kPanel)->raycastTarget = false;
    LocalText(root, "Title", {{0.5f, 1}, {0.5f, 1}, {0, -40}, {960, 60}}, "objectives.title", "Objectives",
              40, kMuted);
    SceneObject& rows =
        Element(root, "Rows", {{0.5f, 1}, {0.5f, 1}, {0, -80}, {960, 310}, {0.5f, 1}})->Owner();
    auto* layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    rows.AddComponent<ObjectiveUIManager>()->uiTemplate = engine::Template(kObjectiveRow);
}

// The card moves up to leave the lower part of the screen to the objectives.
void BuildStoryPauseMenu(SceneObject& root) {
    SceneObject* pause = engine::Templates::Instantiate("Pause Menu", &root);
    SceneObject* menu = pause->FindChild("Menu");
    SceneObject* card = menu ? menu->FindChild("Card") : nullptr;
    if (!card) return;
    card->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 230});
    SceneObject* list = engine::Templates::Instantiate(kObjectivesList, menu);
    list->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -305});
}

}  // namespace

void RegisterStoryPauseTemplates() {
    engine::Templates::Register(kObjectivesList, BuildObjectivesList);
    engine::Templates::Register(kStoryPauseMenu, BuildStoryPauseMenu);
}

}  // namespace content
