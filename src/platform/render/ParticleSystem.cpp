/*
 * Simulates short-lived dots and draws them as circles, with one render pass shared by all active
 * systems. Play starts the emission clock and throws the burst; Tick then ages and moves the
 * particles and emits new ones at the set rate. Emit is the one place where particles are made, so
 * the cap of maxParticles holds for bursts and steady emission alike.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& Active() {
    static std::vector<ParticleSystem*> active;
    return active;
}
// Effects draw from their own generator, so their looks never shift the game's random numbers.
RandomSource& Looks() {
    static RandomSource source(0x9a271c1e);
    return source;
}
void DrawAll(IRenderer& renderer) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const ParticleSystem* p : Active())
        p->Draw(renderer, *camera);
}
}  // namespace

void ParticleSystem::OnCreated() {
    // Order 0: just after the world's shapes, before the UI.
    static const Subscription pass = RenderSystem::AddPass(0, DrawAll);
    (void)pass;
    // Emit stays within maxParticles, so the vector grows past this room only if the limit is
    // raised later. A negative limit would become a huge size_t without the max.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::OnActivated() {
    Active().push_back(this);
    if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivated() {
    std::erase(Active(), this);
    emitting_ = false;
    Clear();
}

void ParticleSystem::Play() {
    emitting_ = true;
    // A replay starts its timing afresh but leaves particles from the last play in flight, and
    // they count toward the cap.
    elapsed_ = 0.0f;
    pending_ = 0.0f;
    Emit(burst);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = Owner().Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = Looks().Range(0.0f, 6.2831853f);
        const float s = speed * Looks().Range(0.5f, 1.0f);
        particles_.push_back({{origin.x, origin.y}, {std::cos(angle) * s, std::sin(angle) * s}, 0.0f});
    }
}

void ParticleSystem::Tick() {
    const float dt = Time::DeltaTime();
    // A dead particle is overwritten by the last one, which avoids shifting the rest. The index
    // then stays put, because the particle moved in has not been aged yet.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) return;
    elapsed_ += dt;
    pending_ += emissionRate * dt;
    // At 20 per second and steps of 0.03 s, pending_ goes 0.6, 1.2: the second step emits one and
    // carries 0.2 over. Particles refused by the cap are not owed later.
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && elapsed_ >= duration) emitting_ = false;
}

void ParticleSystem::Draw(IRenderer& renderer, const Camera& camera) const {
    const float radius = size * 0.5f * camera.PixelsPerUnit();
    for (const Particle& p : particles_) {
        // At age 0.125 of a 0.5 s lifetime the fade is 0.75. The test avoids dividing by a zero
        // lifetime.
        const float fade = lifetime > 0.0f ? 1.0f - p.age / lifetime : 1.0f;
        renderer.FillCircle(camera.WorldToScreenPoint({p.position, 0.0f}), radius,
                            color.WithAlpha(color.a * fade));
    }
}

}  // namespace engine
