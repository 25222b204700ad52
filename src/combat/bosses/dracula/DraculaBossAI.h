#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "app/ParticlePool.h"
#include "combat/ai/CharacterAI.h"
#include "combat/bosses/dracula/DraculaTeleportTreeAI.h"
#include "combat/bosses/dracula/DraculaTurnOffLightsTree.h"

class DraculaAIInfo;

// Dracula's brain: the standard brain, and on every 10th frame the lights-out, then the teleport run;
// while a run is under way the boss does not hop by itself (it keeps shooting).
class DraculaBossAI : public CharacterAI {
public:
    static constexpr int kPooledEffects = 5;

    void Setup() override;
    void Tick() override;
    void OnRemoved() override;
    // The time the lights were out this match (read by the statistics after it).
    float TimeInsideLights() const { return turnOffLightsTree ? turnOffLightsTree->TimeInLights : 0.0f; }
    // A pooled teleport effect played at the position, back in the pool a second later.
    void PlayTeleportEffect(glm::vec3 position);

    std::unique_ptr<DraculaTurnOffLightsTree> turnOffLightsTree;
    std::unique_ptr<DraculaTeleportTreeAI> teleportTree;
    const DraculaAIInfo* draculaInfo = nullptr;
    std::unique_ptr<ParticlePool> pool;
};
