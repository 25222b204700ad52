#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"

// An on-screen panel of the application's log while it is active: errors and exceptions in red,
// warnings left out. The collected text is shared by every viewer and keeps at most 5000 characters.
class LogViewer : public engine::Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };
    static constexpr size_t kMaxLength = 5000;
    static constexpr size_t kKeptLength = 4000;

    engine::Ref<engine::Label> text;
    std::string output;  // the last message as shown
    std::string stack;   // the last stack trace
    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Button> closeButton;

    void Log(const std::string& message, const std::string& stackTrace, LogType type);
    static const std::string& MyLog() { return myLog_; }
    static void ClearLog() { myLog_.clear(); }
    static LogType TypeOf(engine::LogLevel level);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static inline std::string myLog_;
    engine::Subscription listening_;
};
