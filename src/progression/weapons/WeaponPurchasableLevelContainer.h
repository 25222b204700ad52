#pragma once
#include "platform/core/Component.h"

// Marks the object that lists a weapon line's levels in a shop; it does nothing by itself.
class WeaponPurchasableLevelContainer : public engine::Component {};
