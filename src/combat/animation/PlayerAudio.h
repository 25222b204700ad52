#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerController;

// The character's jump and landing sounds, on the effects channel, never two within m_waitTime.
class PlayerAudio : public engine::Component {
public:
    std::vector<Utilities::Audio::ClipInfo> m_jumpSounds;
    std::vector<Utilities::Audio::ClipInfo> m_landSounds;
    engine::Ref<PlayerController> m_player;
    float m_waitTime = 0.2f;
    float lastGroundTime = -std::numeric_limits<float>::infinity();
    int32_t oldJumpId = -1;
    int32_t oldLandId = -1;

    void OnCreated() override;

private:
    void HandleGroundChange(bool landed);
};
