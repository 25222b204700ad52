#pragma once
#include "platform/core/Event.h"

// Raised when a menu scene has loaded (designer wiring listens; no code does).
class LoadSceneEvents {
public:
    static inline engine::Event<> OnMenuLoaded;
};
