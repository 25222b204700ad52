#pragma once
#include "combat/ai/SimplePlayerAI.h"

// The older brain as boss brains were meant to extend it; it adds nothing.
class BossAIBase : public SimplePlayerAI {};
