/*
 * Shows one objective as a text and a check mark. Setup sets the mark once, while the text is
 * refreshed by Setup and again on activation.
 */
#include "match/objectives/ObjectiveUI.h"

#include "app/RoutineExtensions.h"
#include "match/objectives/ObjectiveBaseInfo.h"
#include "match/objectives/ObjectivesManager.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"

void ObjectiveUI::Setup(std::shared_ptr<ObjectivesManager> objectives,
                        std::shared_ptr<ObjectiveBaseInfo> shown) {
    manager = std::move(objectives);
    objective = std::move(shown);
    if (checkMarkAnimator) {
        // Only ids already loaded are seen here, so the manager must be initialised before Setup.
        if (manager && objective && manager->IsCompleted(objective->id)) {
            checkMarkAnimator->Show();
        } else {
            checkMarkAnimator->Hide();
        }
    }
    Refresh();
}

void ObjectiveUI::Refresh() {
    // An inactive row is skipped; OnActivated refreshes it later.
    if (!objective || !Owner().ActiveInHierarchy()) return;
    if (text) text->text.clear();
    objective->SetLocalizationTokens();
    // The row may be destroyed before the next frame.
    engine::Ref<ObjectiveUI> self(this);
    RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (!self || !self->objective || !self->text) return;
        self->text->text = engine::Localization::Get(self->objective->textId, self->objective->textId);
    });
}
