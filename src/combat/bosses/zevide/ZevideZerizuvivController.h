#pragma once
#include "combat/PlayerController.h"
#include "platform/core/Event.h"

// The gas thrower's character. OnThrow is there for an animation's throw moment to be wired to.
class ZevideZerizuvivController : public PlayerController {
public:
    engine::Event<> OnThrow;
    void Throw() { OnThrow.Invoke(); }
};
