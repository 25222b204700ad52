#pragma once
#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/notifications/UINotificationInfo.h"

class UIAnimator;
namespace engine {
class Button;
class Image;
class Label;
class LocalizedLabel;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

// One toast widget of the manager's pool: filled from a request, shown through its animator, hidden by
// its close button, its action button or its own timer. A finished hide switches its object off.
class UINotification : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Label> title, content, actionButtonLbl;
    engine::Ref<engine::LocalizedLabel> actionButtonLblLoc;
    engine::Ref<engine::Image> iconImg, headerBckgrnd, contentBckgrnd;
    engine::Ref<engine::RectTransform> headerRT, contentRT;
    engine::Ref<engine::Button> closeButton, actionButton;
    float duration = 0.0f;
    engine::RoutineHandle HideEnumerator;
    Audio::ClipInfo audioClip;

    bool InUse() const { return inUse_; }

    // Fills the toast (texts one frame later) and shows it.
    void SetValue(const UINotificationInfo& info);
    // Nothing while in use; else shows it and starts the auto-hide timer when the duration is above 0.
    void Show();
    // Nothing when idle; else stops the timer and hides it.
    void Hide();
    // Plays the clip on the UI channel.
    UINotification& PlayAudio(const Audio::ClipInfo& clip);

    void OnCreated() override;

private:
    bool inUse_ = false;
};

}  // namespace Utilities::UI
