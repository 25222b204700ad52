/*
 * Keeps a body's settings in plain fields and mirrors them onto a Box2D body once one exists.
 * Setters store the value first and forward it only when body_ is set, so they work before
 * activation, and CreateBody then copies the fields in. The first activation creates the body,
 * deactivation only disables it, and removal destroys it. Angles are degrees here and radians in
 * Box2D, so each crossing converts.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        // Leaves the switch so that the final return covers Dynamic and also any value outside the
        // enum.
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

bool Rigidbody2D::InWorld() const {
    return body_ != nullptr;
}

void Rigidbody2D::CreateBody() {
    b2BodyDef def;
    def.type = ToB2(type_);
    const glm::vec3 position = Owner().Position();
    const float rotation = Owner().Rotation();
    def.position.Set(position.x, position.y);
    def.angle = glm::radians(rotation);
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = glm::radians(angularVelocity_);
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = simulated_;
    body_ = PhysicsWorld::World().CreateBody(&def);
    // Records the transform the body was built from, as the world's last known placement of the
    // object.
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    ApplyMass();
}

// Imposes mass_ on a dynamic body that does not use auto mass. The reset first recomputes mass and
// inertia from the fixtures, so repeated calls do not scale already scaled values. With fixtures
// of mass 4 and inertia 2 and a requested mass of 1, inertia becomes 2 * (1 / 4) = 0.5.
void Rigidbody2D::ApplyMass() {
    if (!body_ || useAutoMass_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Zero or negative masses count as 1, which also keeps the inertia below positive when there
    // are no fixtures.
    const float mass = mass_ > 0.0f ? mass_ : 1.0f;
    // Keep the colliders' shape of inertia, scaled to the mass asked for.
    data.I = body_->GetFixtureList() && data.mass > 0.0f ? data.I * (mass / data.mass) : mass * 0.1f;
    data.mass = mass;
    body_->SetMassData(&data);
}

void Rigidbody2D::OnActivated() {
    PhysicsWorld::AddBody(*this);
    if (!body_) {
        CreateBody();
        return;
    }
    // Back from inactivity (a pooled object): start where the object is now.
    const glm::vec3 position = Owner().Position();
    const float rotation = Owner().Rotation();
    body_->SetTransform(b2Vec2(position.x, position.y), glm::radians(rotation));
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    body_->SetEnabled(simulated_);
    PhysicsWorld::MarkChanged();
    ApplyMass();
}

void Rigidbody2D::OnDeactivated() {
    // Disabled rather than destroyed, so the body keeps its velocity and fixtures for the next
    // OnActivated.
    if (body_) body_->SetEnabled(false);
    PhysicsWorld::MarkChanged();
    PhysicsWorld::RemoveBody(*this);
}

void Rigidbody2D::OnRemoved() {
    PhysicsWorld::RemoveBody(*this);
    if (!body_) return;
    // Must come before DestroyBody, which frees the fixtures along with the body; colliders built
    // on it have to let go first.
    PhysicsWorld::ForgetBody(*this);
    PhysicsWorld::World().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so the requested mass is
    // applied again.
    ApplyMass();
}

float Rigidbody2D::Mass() const {
    if (body_ && useAutoMass_) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    if (!body_) return;
    if (automatic) {
        body_->ResetMassData();
    } else {
        ApplyMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetContinuousCollision(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    // On an inactive object only the field changes, so the body stays disabled; OnActivated
    // applies the stored value later.
    if (body_ && IsActiveAndEnabled()) body_->SetEnabled(simulated);
    PhysicsWorld::MarkChanged();
}

glm::vec2 Rigidbody2D::Velocity() const {
    // A live body's velocity is read from Box2D, where simulation changes it; the field serves
    // only without one.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
    if (!body_) return angularVelocity_;
    return glm::degrees(body_->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!body_) {
        // Without a body an impulse goes straight into the velocity that CreateBody will start
        // from: an impulse of 6 on mass 2 adds 3. A continuous force needs a step to act over, so
        // it is dropped.
        if (mode == ForceMode2D::Impulse && type_ == RigidbodyType2D::Dynamic) velocity_ += force / Mass();
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // The true argument wakes a sleeping body, which would otherwise ignore the impulse.
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

glm::vec2 Rigidbody2D::Position() const {
    if (!body_) return glm::vec2(Owner().Position());
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (!body_) return Owner().Rotation();
    return glm::degrees(body_->GetAngle());
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
