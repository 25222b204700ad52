#pragma once
#include <memory>

#include "combat/ai/MovementTreeAI.h"
#include "combat/ai/ShootTreeAI.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerController;

// The standard enemy brain: a movement tree evaluated every 2nd frame and a shoot tree every 3rd.
// The match gives it its opponent (Enemy) and calls Setup; boss brains derive from it.
class CharacterAI : public engine::Component {
public:
    void OnCreated() override;
    // Builds fresh trees for Me against Enemy. Boss brains call this first.
    virtual void Setup();
    void Tick() override;
    // True while the match is not playing, while a side is missing or while Me is switched off.
    bool IsNotUpdating() const;

    engine::Ref<PlayerController> Me;
    engine::Ref<PlayerController> Enemy;
    std::unique_ptr<MovementTreeAI> movementAI;
    std::unique_ptr<ShootTreeAI> shootAI;
    bool initOnCreated = false;
};
