#pragma once
#include "platform/core/Component.h"

namespace Utilities::Tutorial {

// An empty base for unlocking components placed in the screens.
class FeaturesUnlockerBase : public engine::Component {};

}  // namespace Utilities::Tutorial
