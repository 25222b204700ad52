/*
 * Passes two button presses on to two events that callers fill. The buttons are wired once at
 * creation, so reusing the dialog means changing only the events' listeners.
 */
#include "ui/ConfirmationMenu.h"

void ConfirmationMenu::OnCreated() {
    MenuBase::OnCreated();
    engine::Ref<ConfirmationMenu> self(this);
    if (m_acceptButton) {
        m_acceptButton->onClick.AddListener([self] {
            if (self) self->m_onAccept.Invoke();
        });
    }
    if (m_cancelButton) {
        m_cancelButton->onClick.AddListener([self] {
            if (self) self->m_onCancel.Invoke();
        });
    }
}

// Without clearPrevious the actions pile up: after two such calls, one press runs both.
void ConfirmationMenu::SetConfirmationEvent(std::function<void()> action, bool clearPrevious) {
    if (clearPrevious) m_onAccept.RemoveAllListeners();
    m_onAccept.AddListener(std::move(action));
}

void ConfirmationMenu::SetCancelEvent(std::function<void()> action, bool clearPrevious) {
    if (clearPrevious) m_onCancel.RemoveAllListeners();
    m_onCancel.AddListener(std::move(action));
}
