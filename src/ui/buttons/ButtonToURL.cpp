/*
 * Adds the click listener at creation but reads url at each click, so a link changed later is the
 * one opened.
 */
#include "ui/buttons/ButtonToURL.h"

#include "platform/core/Application.h"
#include "platform/ui/Button.h"

void ButtonToURL::OnCreated() {
    if (!button) button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonToURL> self(this);
    button->onClick.AddListener([self] {
        if (self) engine::Application::OpenURL(self->url);
    });
}
