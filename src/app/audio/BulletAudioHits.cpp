#include "app/audio/BulletAudioHits.h"

#include "app/Helper.h"
#include "app/audio/AudioMngr.h"
#include "combat/IHitCustomSound.h"
#include "combat/PlayerController.h"
#include "combat/Target.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBase.h"

void BulletAudioHits::OnCreated() {
    // The set-up relay lives across scenes; the first listener before any match makes it.
    OnGameReadyEvents::InstanceOrNew();
    engine::Ref<BulletAudioHits> self(this);
    setup_ = OnGameReadyEvents::SubscribeToSetup([self] {
        if (self) self->HandleGameSetup();
    });
}

void BulletAudioHits::OnRemoved() {
    OnGameReadyEvents::UnsubscribeFromSetup(setup_);
}

void BulletAudioHits::HandleGameSetup() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    PlayerController* player = manager ? manager->Player.Get() : nullptr;
    WeaponBase* weapon = player ? player->Weapon() : nullptr;
    if (!weapon) return;
    weapon->OnBulletShotMoreInfo.Subscribe(
        *this, [this](glm::vec2, glm::vec2, BulletSuperBase& bullet) { HandleShot(bullet); });
}

void BulletAudioHits::HandleShot(BulletSuperBase& bullet) {
    // A pooled bullet drops this listener when it goes back to its pool; the slot is reused, so a shot
    // allocates nothing once the pool is warm.
    bullet.OnHitTarget.Subscribe(
        *this, [this](Target& target, const BulletHitInfo& info) { HandleHit(target, info); });
}

void BulletAudioHits::HandleHit(Target& target, const BulletHitInfo& info) {
    using Utilities::Audio::AudioMngr;
    const Utilities::Audio::ClipInfo* clip = nullptr;
    auto& list = info.isHeadshot ? headshots : hit;
    int& old = info.isHeadshot ? oldHeadshot : oldHit;
    if (!list.empty()) clip = &Utilities::Helper::GetRandomItem(list, old);
    if (auto* custom = dynamic_cast<IHitCustomSound*>(&target)) clip = &custom->Clip();
    if (!clip || !clip->Clip()) return;
    if (AudioMngr::Audio* sfx = AudioMngr::TryPlayer(AudioMngr::Type::SFX)) sfx->Play(*clip);
}
