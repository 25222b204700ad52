#pragma once
#include "platform/core/Component.h"

// A leftover brain slot of the pulse boss: it does nothing, so it takes no tick hook either.
class PulseTreeAI : public engine::Component {};
