#pragma once
#include "combat/bosses/MatchEndSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class DissolveMaterials;
class GlueTurretController;
class PlayerController;

// The glue a glue ball leaves on the character it hit: it rides the character and holds one of its
// stuns until the wait is over, the match ends, the turret that fired it is gone or the glue itself is
// switched off; then it fades and goes: back, hidden, to the ball it came with when that is still there
// (a pooled ball leaves with its glue again), else destroyed. The stun is taken off once, whichever
// comes first.
class GlueController : public engine::Component {
public:
    engine::Ref<DissolveMaterials> dissolver;
    engine::Ref<PlayerController> player;
    engine::Ref<GlueTurretController> turret;  // the source: when it is gone the character is released

    // Glues the character for the wait.
    void Set(PlayerController& character, engine::Wait wait);
    void Stop();
    bool Holding() const { return holding_; }

    void Tick() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    void Release();
    // After the fade: home to the ball, or destroyed.
    void Go();

    engine::Ref<engine::SceneObject> home_;  // the ball it rode in on
    bool holding_ = false;
    bool hasTurret_ = false;
    MatchEndSubscription matchEnd_;
};
