#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "combat/bosses/zevide/ZevideZerizuvivGas.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider2D.h"

class PlayerController;

// The damaging gas: while it emits, the player standing inside its area takes the whole part of the
// damage per second times each frame's time (the fraction is dropped each frame, not carried).
class PsychoGasDamage : public ZevideZerizuvivGas {
public:
    engine::Ref<engine::Collider2D> trigger;  // the cloud's area
    uint64_t damagePerSecond = 0;
    uint32_t triggerMask = 0;  // names the one layer the emitting cloud moves to
    engine::Ref<PlayerController> enemy;
    engine::Event<uint64_t> OnDealDamage;  // every frame the player is inside, also with 0

    void Setup(uint64_t damagePerSecond, glm::vec3 position, engine::Ref<PlayerController> enemy);
    void OnCreated() override;
    void Tick() override;
    void Emit(float seconds) override;
    void Reuse() override;

private:
    // The layers as built, which the emission changes: a reused cloud flies on them again.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, int>> builtLayers_;
};
