/*
 * Lets a particle effect finish at the scene root, then puts it back under its old parent at its
 * old local position and rotation. Release records that place in a DrainParticles component, whose
 * Tick waits for the effect to stop playing; Recall cuts the wait short.
 */
#include "combat/bosses/DetachedEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
// Stays on the effect once added, so that later releases add nothing.
class DrainParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::SceneObject> home;
    glm::vec3 localPosition{0.0f};
    float localRotation = 0.0f;
    bool away = false;

    void Tick() override {
        if (away && (!particles || !particles->IsPlaying())) GoHome();
    }
    void GoHome() {
        away = false;
        engine::SceneObject* to = home.Get();
        // An effect released without a parent also ends here, since it has no home to go back to.
        if (!to || to->IsBeingDestroyed()) {
            engine::Engine::Destroy(Owner());
            return;
        }
        Owner().SetParent(to, false);
        Owner().SetLocalPosition(localPosition);
        Owner().SetLocalRotation(localRotation);
    }
};
}  // namespace

namespace DetachedEffect {
void Release(engine::ParticleSystem& effect) {
    engine::SceneObject& object = effect.Owner();
    auto* drain = object.GetComponent<DrainParticles>();
    if (!drain) drain = object.AddComponent<DrainParticles>();
    // A second release while away must keep the recorded place: the object now hangs at the scene
    // root, which is not its home.
    if (!drain->away) {
        drain->home = object.Parent();
        drain->localPosition = object.LocalPosition();
        drain->localRotation = object.LocalRotation();
    }
    drain->particles = &effect;
    drain->away = true;
    object.SetParent(nullptr, true);
}

void Recall(engine::ParticleSystem& effect) {
    auto* drain = effect.Owner().GetComponent<DrainParticles>();
    if (!drain || !drain->away) return;
    // Stopped and cleared first, so no old particle shows up under the parent again.
    effect.Stop();
    effect.Clear();
    drain->GoHome();
}
}  // namespace DetachedEffect
