#pragma once
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/MenuBase.h"

// A confirm/cancel dialog. Its buttons raise m_onAccept and m_onCancel; callers set the listeners and
// show it, and the listeners close it. It neither shows nor hides itself.
class ConfirmationMenu : public MenuBase {
public:
    engine::Ref<engine::Button> m_acceptButton;
    engine::Ref<engine::Button> m_cancelButton;
    engine::BoundEvent<> m_onAccept;
    engine::BoundEvent<> m_onCancel;

    void OnCreated() override;
    void Accept() { m_onAccept.Invoke(); }
    void Cancel() { m_onCancel.Invoke(); }
    // Adds an accept listener; with clearPrevious the listeners added from code go first (the designer's
    // stay).
    void SetConfirmationEvent(std::function<void()> action, bool clearPrevious);
    void SetCancelEvent(std::function<void()> action, bool clearPrevious);
};
