/*
 * Logs a shop message and, when the scene has a notice, shows it there for a while. Post finds the
 * notice through instance_, which OnCreated claims and OnRemoved releases.
 */
#include "ui/shops/ShopNotice.h"

#include <fmt/format.h>

#include "app/SingleInstance.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"

void ShopNotice::Post(const std::string& textId, Kind kind) {
    const std::string line = fmt::format("Shop: {}", engine::Localization::Get(textId));
    if (kind == Kind::Success)
        engine::Log::Info(line);
    else
        engine::Log::Warning(line);
    // The log line above is written whether or not a notice exists.
    if (ShopNotice* notice = Instance()) notice->Show(textId, kind);
}

void ShopNotice::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void ShopNotice::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

void ShopNotice::Show(const std::string& textId, Kind kind) {
    textId_ = textId;
    kind_ = kind;
    const Look& look = kind == Kind::Success ? successLook : problemLook;
    if (panel) panel->color = look.panel;
    if (edge) edge->color = look.edge;
    if (label) label->text = engine::Localization::Get(textId);
    if (animator) animator->Show();
    // With 3 seconds set, a notice at 0 s and another at 2 s: the first routine wakes at 3 s,
    // finds serial_ moved on and leaves the panel; the second hides it at 5 s.
    StartRoutine(HideLater(++serial_));
}

engine::Routine ShopNotice::HideLater(int serial) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // A later notice keeps the line up for its own time.
    if (serial == serial_ && animator) animator->Hide();
}
