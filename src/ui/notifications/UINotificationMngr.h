#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/notifications/UINotificationInfo.h"

class ColorPalette;

namespace Utilities::UI {

class UINotification;

// The scene's toasts: requests queue up (oldest first) and are shown one at a time on the pooled toast
// widgets, the most recently returned toast first. A toast returns to the pool `coolDown` seconds after
// its hide finished, and then shows the next waiting request. Requests are taken from creation on;
// nothing shows before Init, two frames later. The first manager wins; a later one removes its object.
class UINotificationMngr : public engine::Component {
public:
    std::vector<engine::Ref<UINotification>> notificationsPool;       // children of this object
    std::vector<engine::Ref<UINotification>> availableNotifications;  // a stack: the back is the top
    std::deque<UINotificationInfo> notifications;
    engine::BoundEvent<> newNotification;
    float coolDown = 0.3f;
    engine::Sprite errorIcon, validIcon;
    std::shared_ptr<const ColorPalette> defaultPalette, validPalette, errorPalette;
    Audio::ClipInfo notificationAudio, notificationAudioValid, notificationAudioError;

    static UINotificationMngr* Instance() { return instance_.Get(); }

    void AddNotification(UINotificationInfo info);
    // A request of a title and a content alone.
    void AddNotification(const std::string& title, const std::string& content);
    // Drops the waiting requests and hides every toast.
    void ClearAllNotifications();
    // Puts the pool's toasts away as idle and shows the first waiting request.
    void Init();

    void OnCreated() override;
    void OnRemoved() override;

private:
    void Notify();
    void Return(const engine::Ref<UINotification>& toast);

    std::vector<engine::Ref<UINotification>> wired_;  // toasts whose finished hide returns them
    static inline engine::Ref<UINotificationMngr> instance_;
};

}  // namespace Utilities::UI
