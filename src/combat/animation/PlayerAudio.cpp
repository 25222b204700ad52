/*
 * Plays a random landing or jump clip when the ground under the character changes. OnCreated
 * subscribes to the controller's event, and HandleGroundChange applies one wait to both kinds, so
 * a landing soon after a jump stays silent.
 */
#include "combat/animation/PlayerAudio.h"

#include "app/Helper.h"
#include "app/audio/AudioMngr.h"
#include "combat/PlayerController.h"
#include "platform/core/Time.h"

void PlayerAudio::OnCreated() {
    if (!m_player) m_player = Owner().GetComponent<PlayerController>();
    // Nothing sounds while the character first settles on its platform.
    lastGroundTime = engine::Time::ScaledTime() + m_waitTime;
    if (m_player) {
        // The collider turns into a bool here: a collider means landed, null means in the air.
        m_player->OnGroundChange.Subscribe(
            *this, [this](engine::Collider2D* ground) { HandleGroundChange(ground); });
    }
}

void PlayerAudio::HandleGroundChange(bool landed) {
    const float now = engine::Time::ScaledTime();
    // OnCreated puts lastGroundTime one wait ahead, so at 0.2 seconds the first sound comes no
    // earlier than 0.4 seconds after creation.
    if (now - lastGroundTime < m_waitTime) return;
    lastGroundTime = now;
    std::vector<Utilities::Audio::ClipInfo>& sounds = landed ? m_landSounds : m_jumpSounds;
    int32_t& old = landed ? oldLandId : oldJumpId;
    if (sounds.empty()) return;
    Utilities::Audio::AudioMngr::Audio* channel =
        Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX);
    if (!channel) return;
    int index = old;
    const Utilities::Audio::ClipInfo& clip = Utilities::Helper::GetRandomItem(sounds, index);
    old = index;
    channel->Play(clip);
}
