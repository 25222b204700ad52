#pragma once
#include <memory>

#include "app/audio/ClipInfoAsset.h"
#include "app/audio/UIAudio.h"
#include "platform/core/Ref.h"

class HoldButtonUI;

namespace Utilities::UI::Audio {

// A hold button's sounds: the hold sound runs while the button is held and is cut at once when the
// hold is cancelled; the finish sound plays when the hold completes.
class HoldButtonAudio : public UIAudio {
public:
    engine::Ref<HoldButtonUI> holdButton;
    std::shared_ptr<Utilities::Audio::ClipInfoAsset> holdAudio;
    std::shared_ptr<Utilities::Audio::ClipInfoAsset> finishAudio;

    void OnCreated() override;
    void OnEditorReset();
};

}  // namespace Utilities::UI::Audio
