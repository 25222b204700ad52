#pragma once
#include <vector>

#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class BulletSuperBase;
class Target;
struct BulletHitInfo;

// The sounds of the player's bullets striking: a random hit or headshot sound (never the same one twice
// in a row), or the target's own hit sound. Hooks the player's weapon at every match set-up.
class BulletAudioHits : public engine::Component {
public:
    std::vector<Utilities::Audio::ClipInfo> hit;
    std::vector<Utilities::Audio::ClipInfo> headshots;
    int oldHit = -1;
    int oldHeadshot = -1;

    void OnCreated() override;
    void OnRemoved() override;
    void HandleGameSetup();
    void HandleHit(Target& target, const BulletHitInfo& info);

private:
    void HandleShot(BulletSuperBase& bullet);
    engine::Subscription setup_;
};
