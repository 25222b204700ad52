#pragma once
#include "app/startup/Initializer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The step of the scene "SignOut": signs the account out, then signs in again from the start.
class SignOut : public engine::Component {
public:
    engine::Ref<Initializer> initializer;

    void OnFirstTick() override;
};
