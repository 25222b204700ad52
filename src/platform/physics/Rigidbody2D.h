#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body simulated by the physics world. Colliders on its object and on child objects (without a body
// of their own) move with it. Moving the object's transform from code moves the body there (keeping
// its velocity); after each physics step the body's placement is written back to the transform.
// Angles and angular velocity are in degrees.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // The mass given here is kept whatever the colliders' densities (set useAutoMass to take theirs).
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against fast movers (for bullets).
    bool ContinuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool continuous);
    // A body that is not simulated takes no part in the world: it does not move, collide or get hit by
    // queries, and its velocity is kept for when it is switched on again.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // The body's placement as the physics world has it.
    glm::vec2 Position() const;
    float Rotation() const;
    bool IsAwake() const;
    void WakeUp();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    friend class PhysicsWorld;
    void CreateBody();
    void ApplyMass();
    bool InWorld() const;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    bool simulated_ = true;
    glm::vec2 velocity_{0.0f};      // kept while there is no live body
    float angularVelocity_ = 0.0f;  // degrees per second

    b2Body* body_ = nullptr;
    uint64_t syncedStamp_ = 0;  // the transform clock at its last sync (0: never)
    glm::vec3 syncedPosition_{0.0f};  // the transform as last written or read by the world
    float syncedRotation_ = 0.0f;
    bool registered_ = false;
};

}  // namespace engine
