/*
 * Declares a parameterless quit action that a button can be bound to.
 */
#pragma once
#include "platform/core/Component.h"

// Designer-bound quit.
class ExitGame : public engine::Component {
public:
    void Exit();
};
