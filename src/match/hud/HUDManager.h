#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The in-match HUD root, one per match: the first created takes InstanceBase. The match manager's
// set-up calls Setup, which binds the HUD's elements to the match (the elements come with the HUD).
class HUDManager : public engine::Component {
public:
    static HUDManager* InstanceBase() { return instance_.Get(); }

    void OnCreated() override;
    virtual void Setup() {}

private:
    static inline engine::Ref<HUDManager> instance_;
};
