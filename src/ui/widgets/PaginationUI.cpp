/*
 * Steps through pages numbered from 0 to MaxPages - 1. The buttons call Previous and Next, which
 * first update the display and the stored page and then call Changed, so the OnChangePage callback
 * receives the new page and the sound comes last.
 */
#include "ui/widgets/PaginationUI.h"

#include <string>

#include "app/audio/AudioMngr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PaginationUI::OnCreated() {
    engine::Ref<PaginationUI> self(this);
    if (next)
        next->onClick.AddListener([self] {
            if (self) self->Next();
        });
    if (previous)
        previous->onClick.AddListener([self] {
            if (self) self->Previous();
        });
}

// Stores the page as given, without clamping it. With MaxPages at 3, page 2 is displayed as 3,
// next is disabled and previous stays enabled.
void PaginationUI::ChangeCurrentPageWithoutNotify(int page) {
    if (previous) previous->SetInteractable(page > 0);
    if (next) next->SetInteractable(page < MaxPages - 1);
    if (pageNumber) pageNumber->text = std::to_string(page + 1);
    _currentPage = page;
}

void PaginationUI::Changed(const Utilities::Audio::ClipInfo& sound) {
    if (OnChangePage) OnChangePage(_currentPage);
    if (sound.clip) {
        if (auto* ui = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::UI))
            ui->Play(sound);
    }
}

void PaginationUI::Previous() {
    if (_currentPage <= 0) return;
    ChangeCurrentPageWithoutNotify(_currentPage - 1);
    Changed(previousAudio);
}

void PaginationUI::Next() {
    if (_currentPage >= MaxPages - 1) return;
    ChangeCurrentPageWithoutNotify(_currentPage + 1);
    Changed(nextAudio);
}
