/*
 * Turns the cloud manager's start, finish and error events into a colour and a show or hide of the
 * badge's animator.
 */
#include "app/login/CloudSaveUIIndicator.h"

#include "app/RoutineExtensions.h"
#include "persistence/savers/SaveManager.h"

void CloudSaveUIIndicator::OnCreated() {
    Follow(Utilities::Saves::SaveManager::Instance().CloudSaveManager());
}

void CloudSaveUIIndicator::Follow(Utilities::Saves::BigJSONPlayCloudManager& cloud) {
    // Tied to the badge: a badge that goes stops listening.
    cloud.OnStartSynchronization.Subscribe(*this, [this] {
        Show(uploadingIcon);
        if (anim) anim->Show();
    });
    auto finish = [this](const engine::Ref<engine::Image>& source) {
        Show(source);
        // The hide comes a second later, so the lambda holds its own reference to the animator and
        // checks it again then.
        RoutineExtensions::WaitASecond(*this, [a = anim] {
            if (a) a->Hide();
        });
    };
    cloud.OnFinishSynchronization.Subscribe(*this, [this, finish] { finish(doneIcon); });
    cloud.OnSynchronizationError.Subscribe(*this, [this, finish] { finish(errorIcon); });
}

void CloudSaveUIIndicator::Show(const engine::Ref<engine::Image>& source) {
    if (!icon || !source) return;
    // Takes over the source's colour alone; the badge keeps its own picture.
    icon->color = source->color;
}
