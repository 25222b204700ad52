#pragma once
#include "app/audio/ClipInfo.h"
#include "app/audio/UIAudio.h"
#include "platform/core/Ref.h"

class CollapsableUI;

namespace Utilities::UI::Audio {

// A collapsible section's sounds: one as it opens, one as it closes.
class CollapseUIAudio : public UIAudio {
public:
    engine::Ref<CollapsableUI> collapseUI;
    Utilities::Audio::ClipInfo audioOpen;
    Utilities::Audio::ClipInfo audioClose;

    void OnCreated() override;
    void OnEditorReset();
};

}  // namespace Utilities::UI::Audio
