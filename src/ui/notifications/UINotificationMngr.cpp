/*
 * Matches waiting requests with idle toasts. A new request joins the back of the queue, and Notify
 * gives the front one to the toast on top of the stack; when either side is empty, nothing
 * happens. A toast comes back by way of its animator's finish event, Return and the cool-down, and
 * its return calls Notify again, which keeps the queue moving. One call of Notify serves at most
 * one request.
 */
#include "ui/notifications/UINotificationMngr.h"

#include <algorithm>

#include "app/ComponentExtensions.h"
#include "app/RoutineExtensions.h"
#include "app/SingleInstance.h"
#include "ui/UIAnimator.h"
#include "ui/notifications/UINotification.h"

namespace Utilities::UI {

void UINotificationMngr::OnCreated() {
    RoutineExtensions::ExecuteNextFrame(
        *this, [this] { Init(); }, 2);
    ClaimSingleInstance(instance_, *this, DuplicateRemoves::Object);
}

void UINotificationMngr::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

void UINotificationMngr::Init() {
    // Starting from an empty stack keeps entries of an earlier Init from piling up.
    availableNotifications.clear();
    for (const auto& toast : notificationsPool) {
        if (!toast) continue;
        toast->Owner().SetActive(false);
        availableNotifications.push_back(toast);
        // `wired_` remembers the subscribed toasts, so a second Init does not subscribe to the
        // same animator twice.
        if (toast->anim && std::find(wired_.begin(), wired_.end(), toast) == wired_.end()) {
            wired_.push_back(toast);
            toast->anim->OnAnimationFinish.Subscribe(*this, [this, toast](bool shown) {
                if (!shown) Return(toast);
            });
        }
    }
    if (!notifications.empty()) Notify();
}

void UINotificationMngr::Return(const engine::Ref<UINotification>& toast) {
    ComponentExtensions::ExecuteLater(
        *this,
        [this, toast] {
            // A hide that finishes twice (skipped, then finished) returns the toast once.
            if (!toast || toast->InUse()) return;
            // Two returns within one cool-down both get this far; a toast listed twice could be
            // given a second request while it shows the first.
            if (std::find(availableNotifications.begin(), availableNotifications.end(), toast) ==
                availableNotifications.end())
                availableNotifications.push_back(toast);
            if (!notifications.empty()) Notify();
        },
        coolDown);
}

void UINotificationMngr::AddNotification(UINotificationInfo info) {
    notifications.push_back(std::move(info));
    Notify();
}

void UINotificationMngr::AddNotification(const std::string& title, const std::string& content) {
    UINotificationInfo info;
    info.title = title;
    info.content = content;
    AddNotification(std::move(info));
}

void UINotificationMngr::Notify() {
    // Toasts removed while idle are dropped first, so the one taken from the back below still
    // exists.
    std::erase_if(availableNotifications, [](const auto& toast) { return !toast; });
    if (availableNotifications.empty() || notifications.empty()) return;
    engine::Ref<UINotification> toast = availableNotifications.back();
    availableNotifications.pop_back();
    engine::SceneObject& object = toast->Owner();
    // With 4 children the last index is 3; a toast already there is not moved.
    if (object.SiblingIndex() != static_cast<int>(Owner().ChildCount()) - 1) object.SetAsLastSibling();
    UINotificationInfo info = std::move(notifications.front());
    notifications.pop_front();
    toast->SetValue(info);
}

void UINotificationMngr::ClearAllNotifications() {
    // Emptied before the hides, so the returning toasts do not find the old requests and show
    // them.
    notifications.clear();
    for (const auto& toast : notificationsPool) {
        // An idle toast ignores the call, so the whole pool can be walked.
        if (toast) toast->Hide();
    }
}

}  // namespace Utilities::UI
