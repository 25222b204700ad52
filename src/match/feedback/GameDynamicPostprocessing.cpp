/*
 * Keeps a volume's lens distortion and saturation as running values that shots and headshots push
 * within limits and each tick pulls back. Setup, run on the manager's OnGameSetup, reads the
 * volume's current values as the rest point and hooks the player's weapon; until then Tick leaves
 * the volume alone. The weapon's shot event leads to Shot and puts a listener on that bullet,
 * whose hits lead to Hit.
 */
#include "match/feedback/GameDynamicPostprocessing.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerController.h"
#include "combat/bullets/BulletHitInfo.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Time.h"
#include "platform/render/PostProcessVolume.h"

namespace {
// Towards rest by the frame's share of the speed, snapping to rest once within 0.1.
float Ease(float value, float rest, float speed) {
    if (value == rest) return value;
    // Capped at 1 so that a long frame lands on the rest value and does not overshoot it: at speed
    // 10, a frame of 0.02 s closes 20% of the gap and one of 0.1 s or more closes all of it.
    const float t = std::clamp(engine::Time::DeltaTime() * speed, 0.0f, 1.0f);
    value += (rest - value) * t;
    return std::abs(value - rest) < 0.1f ? rest : value;
}
}  // namespace

void GameDynamicPostprocessing::OnCreated() {
    if (!volume) volume = Owner().GetComponent<engine::PostProcessVolume>();
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (!manager) return;
    engine::Ref<GameDynamicPostprocessing> self(this);
    manager->OnGameSetup.Subscribe(*this, [self] {
        if (self) self->Setup();
    });
}

void GameDynamicPostprocessing::Setup() {
    engine::PostProcessVolume* v = volume.Get();
    if (!v) return;
    // Read before the weapon is hooked, so the rest values hold none of its shots. They replace
    // whatever the public fields were given.
    originalDistortion = v->lensDistortion.intensity;
    originalStaturation = v->colorAdjustments.saturation;
    // Set ahead of the weapon lookup: a player without a weapon still leaves Tick running.
    setUp_ = true;
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    PlayerController* player = manager ? manager->Player.Get() : nullptr;
    WeaponBase* weapon = player ? player->Weapon() : nullptr;
    if (!weapon) return;
    engine::Ref<GameDynamicPostprocessing> self(this);
    weapon->OnBulletShotMoreInfo.Subscribe(*this, [self](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
        if (!self) return;
        self->Shot();
        // Tied to this component rather than holding a reference to it: a closure without one is
        // stored in place, so a shot allocates nothing.
        bullet.OnHitTarget.Subscribe(
            *self, [raw = self.Get()](Target&, const BulletHitInfo& hit) { raw->Hit(hit.isHeadshot); });
    });
}

void GameDynamicPostprocessing::Shot() {
    engine::PostProcessVolume* v = volume.Get();
    if (!v) return;
    // With the default fields and no tick in between, shots from 0 give 0.07, then 0.14, then stop
    // at the 0.15 cap.
    v->lensDistortion.intensity =
        std::clamp(v->lensDistortion.intensity + shootDistortion, 0.0f, maxLensDistortion);
}

void GameDynamicPostprocessing::Hit(bool headshot) {
    engine::PostProcessVolume* v = volume.Get();
    // Body hits change nothing here; their bullet has already bent the picture through Shot.
    if (!v || !headshot) return;
    v->colorAdjustments.saturation = std::clamp(v->colorAdjustments.saturation + saturationOnHeadshot,
                                                saturationRange.x, saturationRange.y);
    v->lensDistortion.intensity =
        std::clamp(v->lensDistortion.intensity + headshotDistortion, 0.0f, maxLensDistortion);
}

void GameDynamicPostprocessing::Tick() {
    engine::PostProcessVolume* v = volume.Get();
    if (!v || !setUp_) return;
    v->lensDistortion.intensity = Ease(v->lensDistortion.intensity, originalDistortion, distortionFixSpeed);
    v->colorAdjustments.saturation =
        Ease(v->colorAdjustments.saturation, originalStaturation, saturationFixSpeed);
}
