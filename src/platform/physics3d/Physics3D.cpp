/*
 * Answers 3D ray casts by testing the listed colliders one by one, and carries out queued body
 * moves on the engine's physics step. Colliders are held as raw pointers, so each must be removed
 * before it is destroyed.
 */
#include "platform/physics3d/Physics3D.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Rigidbody3D.h"

namespace engine {

namespace {
struct State {
    std::vector<Collider3D*> colliders;  // enabled, in the order they were enabled
    std::vector<Ref<Rigidbody3D>> moving;
    std::vector<Ref<Rigidbody3D>> stepping;
    bool subscribed = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Physics3D::Add(Collider3D& collider) {
    S().colliders.push_back(&collider);
}

void Physics3D::Remove(Collider3D& collider) {
    std::erase(S().colliders, &collider);
}

RaycastHit3D Physics3D::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                uint32_t layerMask) {
    RaycastHit3D best;
    const float length = glm::length(direction);
    // Written as negations so that NaN lengths and distances are rejected along with a zero
    // direction.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return best;
    const Ray ray{origin, direction / length};
    float nearest = maxDistance;
    for (Collider3D* c : S().colliders) {
        if (!LayerMask::Contains(layerMask, c->Owner().Layer())) continue;
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        // The reach shrinks to the best hit so far: after hits at 5 and 3, the next collider is
        // tested only up to 3, and another hit at exactly 3 loses to the earlier one.
        if (!c->Cast(ray, nearest, distance, normal)) continue;
        if (best && distance >= best.distance) continue;
        best.collider = c;
        best.distance = distance;
        best.normal = normal;
        nearest = distance;
    }
    if (best) {
        best.point = ray.GetPoint(best.distance);
        best.rigidbody = best.collider->AttachedRigidbody();
    }
    return best;
}

void Physics3D::Queue(Rigidbody3D& body) {
    auto& s = S();
    // Done once, on the first queued move, so Step is not subscribed twice.
    if (!s.subscribed) {
        s.subscribed = true;
        Engine::OnPhysicsStep().Subscribe([] { Step(); });
        Engine::AddResetStep([] { S().moving.clear(); });
    }
    // A body moved twice before a step is listed once, and its later target wins.
    if (body.queued_) return;
    body.queued_ = true;
    s.moving.emplace_back(&body);
}

void Physics3D::Step() {
    auto& s = S();
    s.stepping.swap(s.moving);  // a body moved from a step's listener waits for the next step
    for (auto& body : s.stepping) {
        if (body) body->Step();
    }
    s.stepping.clear();
}

}  // namespace engine
