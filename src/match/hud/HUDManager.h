#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameManagerBase;
class HitOverlay;
class ReloadingIndicator;

// The in-match HUD root, one per match: the first created takes InstanceBase (a later one, while the
// first lives, removes itself). The match manager's set-up calls Setup, which binds the HUD's elements
// to the match; when the match is set up, the damage numbers, the reload ring and the hit flash follow
// the player. Everything the HUD listens to lives in the match tree and goes with it.
class HUDManager : public engine::Component {
public:
    static HUDManager* InstanceBase() { return instance_.Get(); }

    engine::Ref<ReloadingIndicator> reloadIndicator;
    engine::Ref<HitOverlay> playerHitOverlay;

    void OnCreated() override;
    virtual void Setup();

protected:
    static GameManagerBase* Manager();

private:
    void SubscribePlayerToPoints();
    static inline engine::Ref<HUDManager> instance_;
};
