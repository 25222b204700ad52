/*
 * Lends out a panel and takes it back. Use marks it busy and shows it, Dispose starts the hide,
 * and the end of that hide empties the container before the panel is reported available.
 */
#include "ui/tabs/TemporaryPanel.h"

#include "app/Helper.h"
#include "ui/UIAnimator.h"

void TemporaryPanel::OnCreated() {
    if (!m_anim) return;
    engine::Ref<TemporaryPanel> self(this);
    m_anim->OnAnimationFinish.Subscribe(*this, [self](bool shown) {
        // The end of a show changes nothing.
        if (!self || shown) return;
        if (self->m_contentContainer) Utilities::Helper::DestroyAllChildren(*self->m_contentContainer);
        self->SetIsAvailable(true);
    });
}

void TemporaryPanel::SetIsAvailable(bool value) {
    const bool old = m_isAvailable;
    m_isAvailable = value;
    if (OnAvailableChange) OnAvailableChange(old, value);
}

void TemporaryPanel::Use() {
    SetIsAvailable(false);
    if (m_anim) m_anim->Show();
}

void TemporaryPanel::Dispose() {
    if (m_anim) m_anim->Hide();
}
