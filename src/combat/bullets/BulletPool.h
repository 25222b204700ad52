#pragma once
#include "app/TemplatePool.h"
#include "combat/bullets/BulletPoolingBase.h"

// The pool of one weapon's bullets.
class BulletPool : public TemplatePool<BulletPoolingBase> {
public:
    BulletPool(const engine::Template& bullet, int preload) : TemplatePool(bullet, preload) {}
};
