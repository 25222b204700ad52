/*
 * Collects log messages into one shared text and shows it on a label. Activation subscribes to the
 * application log and deactivation unsubscribes, so a viewer gathers lines only in between. Each
 * line passes through TypeOf and then Log, which filters, colours, appends and trims.
 */
#include "devtools/tools/LogViewer.h"

LogViewer::LogType LogViewer::TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return LogType::Warning;
        case engine::LogLevel::Error:
            return LogType::Error;
        case engine::LogLevel::Info:
        case engine::LogLevel::Debug:
            break;
    }
    return LogType::Log;
}

void LogViewer::Log(const std::string& message, const std::string& stackTrace, LogType type) {
    // Returning first leaves output and stack at the last message that was not a warning.
    if (type == LogType::Warning) return;
    output =
        type == LogType::Error || type == LogType::Exception ? "<color=red>" + message + "</color>" : message;
    stack = stackTrace;
    myLog_ += "\n" + output;
    // Cutting below the limit leaves room, so not every later message trims again: at 5001 the
    // oldest 1001 go and 4000 stay.
    if (myLog_.size() > kMaxLength) myLog_ = myLog_.substr(myLog_.size() - kKeptLength);
    if (engine::Label* shown = text.Get()) shown->text = myLog_;
}

void LogViewer::OnCreated() {
    // The listeners capture this copy of the reference instead of the viewer, and test it at each
    // click.
    engine::Ref<UIAnimator> panel = anim;
    if (engine::Button* show = showButton.Get())
        show->onClick.AddListener([panel] {
            if (panel) panel->Show();
        });
    if (engine::Button* close = closeButton.Get())
        close->onClick.AddListener([panel] {
            if (panel) panel->Hide();
        });
}

void LogViewer::OnActivated() {
    // The event carries no stack trace, so an empty one is passed.
    listening_ = engine::Log::OnMessage().Subscribe(
        *this, [this](engine::LogLevel level, const std::string& line) { Log(line, "", TypeOf(level)); });
}

void LogViewer::OnDeactivated() {
    engine::Log::OnMessage().Unsubscribe(listening_);
    listening_ = {};
}
