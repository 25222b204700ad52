/*
 * Assembles toast requests and hands them to the notification manager. Error and Valid each exist
 * in a short form and one with content and an action; all four build the request with Data and
 * pass it to Enqueue, which adds the look and queues it. They differ only in the fields filled and
 * in the error flag.
 */
#include "ui/notifications/CommonNotifications.h"

#include "ui/notifications/UINotificationMngr.h"

namespace Utilities::UI {

UINotificationInfo CommonNotifications::Data(const std::string& title, float duration, bool hasCloseButton,
                                             const Audio::ClipInfo& audio) {
    // Fields not set here, such as the content and the action, keep the defaults of
    // UINotificationInfo.
    UINotificationInfo info;
    info.title = title;
    info.duration = duration;
    info.hasCloseButton = hasCloseButton;
    info.audio = audio;
    return info;
}

UINotificationInfo CommonNotifications::Data(const std::string& title, const std::string& content,
                                             float duration, bool hasCloseButton,
                                             const std::string& actionText,
                                             std::function<void()> actionHandler,
                                             const Audio::ClipInfo& audio) {
    // Starts from the short form, chosen because the second argument is a number, so the common
    // fields are filled in one place.
    UINotificationInfo info = Data(title, duration, hasCloseButton, audio);
    info.content = content;
    info.actionButtonText = actionText;
    // The handler was taken by value, so moving it avoids a second copy of whatever it captured.
    info.actionButtonHandler = std::move(actionHandler);
    return info;
}

// Takes the request by value, so the styling below changes this copy and not an object of the
// caller's.
UINotificationInfo CommonNotifications::Enqueue(UINotificationInfo info, bool error) {
    if (UINotificationMngr* manager = UINotificationMngr::Instance()) {
        // Palette and icon come from the same flag and are set before AddNotification, so the
        // manager receives a finished request. Any look already in the request is overwritten.
        info.palette = error ? manager->errorPalette : manager->validPalette;
        info.icon = error ? manager->errorIcon : manager->validIcon;
        manager->AddNotification(info);
    }
    // Without a manager nothing is queued, and the request comes back with its palette and icon as
    // they were passed in.
    return info;
}

UINotificationInfo CommonNotifications::Error(const std::string& title, float duration, bool hasCloseButton,
                                              const Audio::ClipInfo& audio) {
    return Enqueue(Data(title, duration, hasCloseButton, audio), true);
}

UINotificationInfo CommonNotifications::Error(const std::string& title, const std::string& content,
                                              float duration, bool hasCloseButton,
                                              const std::string& actionText,
                                              std::function<void()> actionHandler,
                                              const Audio::ClipInfo& audio) {
    // The handler is moved at each step from here into the request.
    return Enqueue(
        Data(title, content, duration, hasCloseButton, actionText, std::move(actionHandler), audio), true);
}

UINotificationInfo CommonNotifications::Valid(const std::string& title, float duration, bool hasCloseButton,
                                              const Audio::ClipInfo& audio) {
    // For a title with duration 3 and a close button, Data fills those fields and the audio, then
    // false selects validPalette and validIcon.
    return Enqueue(Data(title, duration, hasCloseButton, audio), false);
}

UINotificationInfo CommonNotifications::Valid(const std::string& title, const std::string& content,
                                              float duration, bool hasCloseButton,
                                              const std::string& actionText,
                                              std::function<void()> actionHandler,
                                              const Audio::ClipInfo& audio) {
    return Enqueue(
        Data(title, content, duration, hasCloseButton, actionText, std::move(actionHandler), audio), false);
}

}  // namespace Utilities::UI
