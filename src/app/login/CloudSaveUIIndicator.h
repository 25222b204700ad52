#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "ui/UIAnimator.h"

namespace Utilities::Saves {
class BigJSONPlayCloudManager;
}

// The cloud-sync badge: shows the upload icon while the signed-in document uploads, then the done or
// the error icon for a second. It lives as long as the document managers (kept across scenes).
class CloudSaveUIIndicator : public engine::Component {
public:
    engine::Ref<engine::Image> uploadingIcon;
    engine::Ref<engine::Image> doneIcon;
    engine::Ref<engine::Image> errorIcon;
    engine::Ref<engine::Image> downloadingIcon;  // not used
    engine::Ref<engine::Image> icon;             // shows one of them
    engine::Ref<UIAnimator> anim;

    void OnCreated() override;
    // The events of `cloud` drive the badge (the save manager's by default).
    void Follow(Utilities::Saves::BigJSONPlayCloudManager& cloud);

private:
    void Show(const engine::Ref<engine::Image>& source);
};
