#pragma once
#include <memory>
#include <vector>

#include "app/audio/AudioMngr.h"
#include "content/app/AudioContent.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace audiotest {

using Utilities::Audio::AudioMngr;
using Utilities::Audio::AudioSourceRecord;
using Utilities::Audio::ClipInfo;
using Utilities::Audio::PlayId;

// A clip of `seconds` of a steady level (1 kHz sample rate keeps it small).
inline engine::AudioClipPtr Clip(float seconds) {
    return std::make_shared<const engine::AudioClip>(
        "test", 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.5f));
}

inline ClipInfo Sound(float seconds, bool loop = false, float delay = 0.0f, float volume = 1.0f) {
    ClipInfo info;
    info.clip = Clip(seconds);
    info.loop = loop;
    info.delay = delay;
    info.volume = volume;
    return info;
}

// The game's audio manager (four channels of ten sources on the game mixer), set up.
class AudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = BuildManager();
        manager = root->GetComponent<AudioMngr>();
    }
    // Built as the "AudioMngr" template builds it (tests elsewhere may clear the template registry).
    static engine::SceneObject* BuildManager() {
        engine::Engine::BeginBuild();
        auto* object = engine::SceneObject::Create("AudioMngr");
        content::AddAudioManager(*object);
        engine::Engine::EndBuild();
        return object;
    }
    static AudioMngr::Audio& Sfx() { return AudioMngr::Player(AudioMngr::Type::SFX); }
    // Runs frames until `seconds` of scaled time have passed since the test began.
    static void RunUntil(double seconds) {
        while (engine::Time::ScaledTimeAsDouble() + 1e-9 < seconds)
            Frames(1);
    }

    engine::SceneObject* root = nullptr;
    AudioMngr* manager = nullptr;
};

}  // namespace audiotest
