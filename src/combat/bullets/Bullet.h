#pragma once
#include "combat/bullets/BulletBase.h"

// The plain bullet added to an automatic weapon's bullets that carry none of their own.
class Bullet : public BulletBase {};
