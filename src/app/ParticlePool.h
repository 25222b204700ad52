/*
 * Binds TemplatePool to ParticleSystem, handing the effect template and the preload count straight
 * to it.
 */
#pragma once
#include "app/TemplatePool.h"
#include "platform/render/ParticleSystem.h"

// A TemplatePool of particle effects.
class ParticlePool : public TemplatePool<engine::ParticleSystem> {
public:
    ParticlePool(const engine::Template& particle, int preload) : TemplatePool(particle, preload) {}
};
