#include "combat/bosses/DetachedEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
class DrainParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;
    void Tick() override {
        if (!particles || !particles->IsPlaying()) engine::Engine::Destroy(Owner());
    }
};
}  // namespace

namespace DetachedEffect {
void Release(engine::ParticleSystem& effect) {
    effect.Owner().SetParent(nullptr, true);
    effect.Owner().AddComponent<DrainParticles>()->particles = &effect;
}
}  // namespace DetachedEffect
