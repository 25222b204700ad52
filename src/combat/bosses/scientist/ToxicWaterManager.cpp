/*
 * Moves the water between heights and burns the target inside it. SetValues records a new target,
 * damage and height; Tick then works out the height from the move's start and elapsed time, and
 * calls Burn on some frames. Burn also sets the volume that Tick eases the acid sound towards, so
 * the sound follows whether the target is in the water.
 */
#include "combat/bosses/scientist/ToxicWaterManager.h"

#include <algorithm>
#include <cmath>

#include "app/CustomMath.h"
#include "combat/Target.h"
#include "combat/bosses/BossSfx.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void ToxicWaterManager::OnCreated() {
    damage = Utilities::Math::CustomMath::ToUInt64Saturated(damagePerSecond.Amount());
    // Start and target are equal, so the water begins in place with no move to play.
    startWaterLevel = waterLevelTarget;
    SetWaterLevel(waterLevelTarget);
}

void ToxicWaterManager::OnActivated() {
    acidDamageSourceAudio = BossSfx::StartSilent(acidSFX);
}

void ToxicWaterManager::OnDeactivated() {
    BossSfx::Free(acidDamageSourceAudio);
}

float ToxicWaterManager::WaterLevel() const {
    return waterTransform ? waterTransform->LocalScale().y : 0.0f;
}

void ToxicWaterManager::SetWaterLevel(float height) {
    if (!waterTransform) return;
    glm::vec3 scale = waterTransform->LocalScale();
    scale.y = height;
    waterTransform->SetLocalScale(scale);
}

void ToxicWaterManager::SetValues(Target* newTarget, float height,
                                  const SerializableBigInteger& damagePerSecondNow) {
    damage = Utilities::Math::CustomMath::ToUInt64Saturated(damagePerSecondNow.Amount());
    // A null target ends the burning at once, even while the water is still going down.
    target = newTarget;
    SetWaterLevelTarget(height);
}

void ToxicWaterManager::SetWaterLevelTarget(float height) {
    waterLevelTarget = height;
    startTime = engine::Time::ScaledTime();
    // A move begins at the present height, so changing the target midway causes no jump.
    startWaterLevel = WaterLevel();
}

bool ToxicWaterManager::ColliderContainsPoint(const engine::SceneObject& transform, glm::vec3 point,
                                              bool enabled) {
    const glm::vec3 local = transform.InverseTransformPoint(point);
    return enabled && std::abs(local.x) <= 0.5f && std::abs(local.y) <= 0.5f && std::abs(local.z) <= 0.5f;
}

void ToxicWaterManager::Tick() {
    BossSfx::EaseVolume(acidDamageSourceAudio, acidVolumeTarget);
    const float height = WaterLevel();
    if (height != waterLevelTarget) {
        // The direction comes from the start height, so one speed holds for the whole move.
        const float speed = waterLevelTarget >= startWaterLevel ? upSpeed : downSpeed;
        const float distance = std::abs(waterLevelTarget - startWaterLevel);
        // Rising from 0 to 1.5 at speed 0.5 takes 3 s, so after 1 s t is a third and the height
        // 0.5. With no speed t stays 0 and the water holds its start height.
        const float t = speed > 0.0f && distance > 0.0f
                            ? std::min((engine::Time::ScaledTime() - startTime) / (distance / speed), 1.0f)
                            : (distance > 0.0f ? 0.0f : 1.0f);
        SetWaterLevel(startWaterLevel + (waterLevelTarget - startWaterLevel) * t);
    }
    if (engine::Time::FrameCount() % 5 == 0) Burn();
}

void ToxicWaterManager::Burn() {
    Target* victim = target.Get();
    if (!victim || !col || !col->GetBounds().Contains(victim->Owner().Position())) {
        acidVolumeTarget = 0.0f;
        return;
    }
    acidVolumeTarget = 1.0f;
    const double dt = engine::Time::DeltaTime();
    // With damage 100 and a frame of 1/64 s this is 7.8, dealt as 7.
    victim->TakeDamage(static_cast<uint64_t>(dt * static_cast<double>(damage) * 5.0));
}
