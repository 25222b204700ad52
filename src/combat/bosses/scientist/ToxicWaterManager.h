#pragma once
#include <cstdint>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "persistence/SerializableBigInteger.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

class Target;

// The Scientist level's toxic water. Its height is the local y scale of its transform; it moves to a
// target height at a constant speed, and on one frame in five it burns the target standing in it
// (the damage scaled by 5 to keep the rate per second; each burn drops its fraction).
class ToxicWaterManager : public engine::Component {
public:
    SerializableBigInteger damagePerSecond;  // editor value: the damage in force at the start
    uint64_t damage = 0;                     // damage per second in force
    float downSpeed = 1.0f;                  // height units per second
    float upSpeed = 1.0f;
    float waterLevelTarget = 0.0f;
    engine::Ref<engine::SceneObject> waterTransform;
    engine::Ref<engine::BoxCollider2D> col;  // the water's volume
    float startWaterLevel = 0.0f;
    float startTime = 0.0f;
    Utilities::Audio::ClipInfo acidSFX;
    Utilities::Audio::AudioSourceRecord acidDamageSourceAudio;
    float acidVolumeTarget = 0.0f;
    engine::Ref<Target> target;

    float WaterLevel() const;
    void SetValues(Target* newTarget, float height, const SerializableBigInteger& damagePerSecondNow);
    void SetWaterLevelTarget(float height);
    // True when the point, in the transform's local space, lies within 0.5 of its origin on every axis
    // and the flag is set.
    static bool ColliderContainsPoint(const engine::SceneObject& transform, glm::vec3 point, bool enabled);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    void SetWaterLevel(float height);
    void Burn();
};
