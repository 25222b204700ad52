#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class IRenderer;
class Camera;

// A small particle effect: coloured dots thrown from the object's position in random directions,
// fading out over their lifetime, simulated in world space on scaled time. Drawn after the world's
// shapes. Deactivation stops it and drops its particles, so a pooled effect comes back empty.
class ParticleSystem : public Component {
public:
    float duration = 1.0f;  // seconds of emission per play
    bool loop = false;      // emit until stopped
    bool playOnActivate = true;
    float emissionRate = 20.0f;  // particles per second while emitting
    int burst = 0;               // particles at the start of a play
    float lifetime = 0.5f;       // seconds
    float speed = 2.0f;          // world units per second
    float size = 0.1f;           // diameter in world units
    Color color = Color::White();
    int maxParticles = 32;  // room made once; more are not emitted

    void Play();
    // Stops emitting; the particles in flight live on.
    void Stop();
    // From Play until Stop, or until a play that does not loop has emitted and its last particle died.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    // Drops every particle in flight.
    void Clear() { particles_.clear(); }
    size_t ParticleCount() const { return particles_.size(); }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;
    void Draw(IRenderer& renderer, const Camera& camera) const;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float pending_ = 0.0f;  // fraction of a particle owed by the emission rate
};

}  // namespace engine
