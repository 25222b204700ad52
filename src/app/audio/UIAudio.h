#pragma once
#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"

// The base of the interface sound hooks: plays a description on the UI channel and keeps the play.
class UIAudio : public engine::Component {
public:
    enum class ButtonTypes { Default = 0, Tab = 1, Custom = 2 };

    Utilities::Audio::AudioSourceRecord CurrentSource;

    // A description without a clip plays nothing.
    virtual void Play(const Utilities::Audio::ClipInfo& clip);
};
