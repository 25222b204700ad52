#pragma once
#include <functional>
#include <string>

#include "app/audio/ClipInfo.h"
#include "ui/notifications/UINotificationInfo.h"

namespace Utilities::UI {

// Builders of the usual toasts: an error or a success, in the manager's palette and icon for it. Each
// enqueues its request on the manager (when there is one) and returns it.
class CommonNotifications {
public:
    static UINotificationInfo Error(const std::string& title, float duration, bool hasCloseButton,
                                    const Audio::ClipInfo& audio = {});
    static UINotificationInfo Error(const std::string& title, const std::string& content, float duration,
                                    bool hasCloseButton, const std::string& actionText,
                                    std::function<void()> actionHandler, const Audio::ClipInfo& audio = {});
    static UINotificationInfo Valid(const std::string& title, float duration, bool hasCloseButton,
                                    const Audio::ClipInfo& audio = {});
    static UINotificationInfo Valid(const std::string& title, const std::string& content, float duration,
                                    bool hasCloseButton, const std::string& actionText,
                                    std::function<void()> actionHandler, const Audio::ClipInfo& audio = {});

private:
    static UINotificationInfo Data(const std::string& title, float duration, bool hasCloseButton,
                                   const Audio::ClipInfo& audio);
    static UINotificationInfo Data(const std::string& title, const std::string& content, float duration,
                                   bool hasCloseButton, const std::string& actionText,
                                   std::function<void()> actionHandler, const Audio::ClipInfo& audio);
    static UINotificationInfo Enqueue(UINotificationInfo info, bool error);
};

}  // namespace Utilities::UI
