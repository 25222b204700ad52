#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Long casts are cut here: Box2D works in floats, and hit points along a longer ray lose precision.
constexpr float kLongestCast = 10000.0f;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool InMask(const Collider2D& c, uint32_t mask) {
    return LayerMask::Contains(mask, c.Owner().Layer());
}

// Every fixture whose shape contains the point: the colliders a cast starting there is inside of.
class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, uint32_t mask, std::vector<Collider2D*>& found)
        : point_(point), mask_(mask), found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        if (InMask(*c, mask_) && fixture->TestPoint(point_) &&
            std::find(found_.begin(), found_.end(), c) == found_.end()) {
            found_.push_back(c);
        }
        return true;
    }

private:
    b2Vec2 point_;
    uint32_t mask_;
    std::vector<Collider2D*>& found_;
};

// The colliders containing the point, in a list reused from call to call (queries run every step).
const std::vector<Collider2D*>& CollidersAt(glm::vec2 point, uint32_t mask) {
    static std::vector<Collider2D*> found;
    found.clear();
    PointQuery query({point.x, point.y}, mask, found);
    b2AABB box;
    box.lowerBound.Set(point.x - b2_linearSlop, point.y - b2_linearSlop);
    box.upperBound.Set(point.x + b2_linearSlop, point.y + b2_linearSlop);
    PhysicsWorld::World().QueryAABB(&query, box);
    return found;
}

// The last casts for the closest hit and what they found. Characters cast for their ground every step,
// mostly from where they stood the step before: such a cast is answered from here while no collider of
// its layers was built, moved, re-layered, switched or removed since. Only a cast that met at most one
// fixture (or started inside one collider) is kept, so no answer depends on the order in which Box2D visits
// its fixtures.
struct RememberedCast {
    glm::vec2 origin{0.0f}, direction{0.0f};
    float distance = 0.0f;
    uint32_t mask = 0;
    uint64_t at = 0;  // the query clock when it ran; 0: empty
    RaycastHit2D hit;
};
struct Remembered {
    std::array<RememberedCast, 4> casts;
    size_t next = 0;
};
// Never destroyed: its references may outlive the objects' own statics at exit.
Remembered& Memory() {
    static auto* memory = new Remembered();
    return *memory;
}

template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const RaycastHit2D* Recall(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask) {
    for (const RememberedCast& r : Memory().casts) {
        if (r.at != 0 && r.mask == mask && Same(r.origin, origin) && Same(r.direction, direction) &&
            Same(r.distance, distance) && !PhysicsWorld::LayersChangedSince(mask, r.at)) {
            return &r.hit;
        }
    }
    return nullptr;
}

void Remember(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask, const RaycastHit2D& hit) {
    Remembered& memory = Memory();
    RememberedCast& r = memory.casts[memory.next++ % memory.casts.size()];
    r.origin = origin;
    r.direction = direction;
    r.distance = distance;
    r.mask = mask;
    r.at = PhysicsWorld::QueryClock();
    r.hit = hit;
}

// The fixtures on the layers of one mask, listed while nothing of those layers changes (no fixture built,
// moved, re-layered, switched or removed: each of those stamps its layers). The characters cast for their
// ground every step against the platforms alone, which never move: such a cast tests those few fixtures
// at once instead of walking Box2D's tree over every fixture of the world. A mask whose layers hold a
// body that is not static, or many fixtures, is left to the tree.
struct MaskFixtures {
    uint32_t mask = 0;
    uint64_t at = 0;      // the query clock when listed; 0: empty
    bool usable = false;  // static fixtures only, and few
    std::vector<b2Fixture*> fixtures;
};
constexpr size_t kMostListed = 16;

const MaskFixtures* List(MaskFixtures& list, uint32_t mask) {
    list.mask = mask;
    list.at = PhysicsWorld::QueryClock();
    list.usable = false;
    list.fixtures.clear();
    for (b2Body* body = PhysicsWorld::World().GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (!InMask(*ColliderOf(f), mask)) continue;
            if (body->GetType() != b2_staticBody || list.fixtures.size() == kMostListed) {
                list.fixtures.clear();
                return nullptr;
            }
            list.fixtures.push_back(f);
        }
    }
    list.usable = true;
    return &list;
}

// The listed fixtures of the mask, or none when the tree should answer. A mask found unusable stays so
// until it is pushed out by other masks.
const MaskFixtures* FixturesOf(uint32_t mask) {
    // Never destroyed, like the cast memory; room for every list at once, so listing allocates nothing.
    static auto* lists = [] {
        auto* made = new std::array<MaskFixtures, 4>();
        for (MaskFixtures& list : *made)
            list.fixtures.reserve(kMostListed);
        return made;
    }();
    static size_t next = 0;
    for (MaskFixtures& list : *lists) {
        if (list.at == 0 || list.mask != mask) continue;
        if (!list.usable) return nullptr;
        return PhysicsWorld::LayersChangedSince(mask, list.at) ? List(list, mask) : &list;
    }
    return List((*lists)[next++ % lists->size()], mask);
}

// The colliders of the listed fixtures that contain the point: the first, and how many (counted up to 2).
struct Inside {
    Collider2D* first = nullptr;
    size_t count = 0;
};
Inside InsideListed(const MaskFixtures& list, glm::vec2 point) {
    Inside inside;
    for (b2Fixture* f : list.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (c == inside.first || !f->TestPoint({point.x, point.y})) continue;
        if (++inside.count > 1) break;
        inside.first = c;
    }
    return inside;
}

// What Box2D's tree does with each fixture it meets along the ray, for the listed fixtures.
void CastAlong(const MaskFixtures& list, b2RayCastCallback& callback, b2Vec2 p1, b2Vec2 p2) {
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    for (b2Fixture* f : list.fixtures) {
        b2RayCastOutput output;
        if (!f->RayCast(&output, input, 0)) continue;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * p1 + fraction * p2;
        const float value = callback.ReportFixture(f, point, output.normal, fraction);
        if (value == 0.0f) return;
        if (value > 0.0f) input.maxFraction = value;
    }
}

// Box2D's own ray cast over its tree, with the layer test before the shape test: a laser crossing the
// arena passes the boxes of many colliders outside its mask, and testing a shape costs more than
// reading a layer. A fixture outside the mask is passed over as the callback itself would (-1: ignore
// it and go on), so what reaches the callback, and in which order, is unchanged.
class MaskedTreeCast {
public:
    MaskedTreeCast(const b2BroadPhase& broadPhase, b2RayCastCallback& callback, uint32_t mask)
        : broadPhase_(broadPhase), callback_(callback), mask_(mask) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!InMask(*ColliderOf(fixture), mask_)) return -1.0f;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        return callback_.ReportFixture(fixture, point, output.normal, fraction);
    }

private:
    const b2BroadPhase& broadPhase_;
    b2RayCastCallback& callback_;
    uint32_t mask_;
};

void CastThroughTree(b2RayCastCallback& callback, uint32_t mask, b2Vec2 p1, b2Vec2 p2) {
    const b2BroadPhase& broadPhase = PhysicsWorld::World().GetContactManager().m_broadPhase;
    MaskedTreeCast cast(broadPhase, callback, mask);
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&cast, input);
}

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(uint32_t mask, bool all, std::vector<RaycastHit2D>* hits)
        : mask_(mask), all_(all), hits_(hits) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!InMask(*c, mask_)) return -1.0f;  // ignore this fixture and go on
        if (!all_) {
            several = several || reported;
            reported = true;
            closest.collider = c;
            closest.point = {point.x, point.y};
            closest.normal = {normal.x, normal.y};
            closest.fraction = fraction;
            return fraction;  // clip the ray here
        }
        // A capsule is several fixtures: keep each collider once, at its nearest point.
        for (RaycastHit2D& hit : *hits_) {
            if (hit.collider.Get() == c) {
                if (fraction < hit.fraction) {
                    hit.point = {point.x, point.y};
                    hit.normal = {normal.x, normal.y};
                    hit.fraction = fraction;
                }
                return 1.0f;
            }
        }
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        hits_->push_back(std::move(hit));
        return 1.0f;
    }
    RaycastHit2D closest;
    bool reported = false;
    bool several = false;  // more than one fixture was met: the answer may hang on their order

private:
    uint32_t mask_;
    bool all_;
    std::vector<RaycastHit2D>* hits_;
};

struct Cast {
    glm::vec2 origin, direction;
    float length = 0.0f;
    bool valid = false;
};

Cast MakeCast(glm::vec2 origin, glm::vec2 direction, float distance) {
    Cast cast;
    const float d = glm::length(direction);
    if (!(d > 0.0f) || !(distance >= 0.0f)) return cast;
    cast.origin = origin;
    cast.direction = direction / d;
    cast.length = std::min(distance, kLongestCast);
    cast.valid = true;
    return cast;
}

RaycastHit2D StartInside(const Cast& cast, Collider2D& c) {
    RaycastHit2D hit;
    hit.collider = &c;
    hit.point = cast.origin;
    hit.normal = -cast.direction;
    return hit;
}

void Finish(RaycastHit2D& hit, const Cast& cast) {
    hit.distance = hit.fraction * cast.length;
    if (hit.collider) hit.rigidbody = hit.collider->AttachedRigidbody();
}

}  // namespace

glm::vec2 Physics2D::Gravity() {
    const b2Vec2 g = PhysicsWorld::World().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(glm::vec2 gravity) {
    PhysicsWorld::World().SetGravity({gravity.x, gravity.y});
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::kCount || layerB < 0 || layerB >= LayerMask::kCount) return;
    auto set = [&](int layer, int other) {
        uint32_t mask = PhysicsWorld::CollisionMask(layer);
        mask = ignore ? (mask & ~LayerMask::Of(other)) : (mask | LayerMask::Of(other));
        PhysicsWorld::SetCollisionMask(layer, mask);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    PhysicsWorld::RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !LayerMask::Contains(PhysicsWorld::CollisionMask(layerA), layerB);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return PhysicsWorld::CollisionMask(layer);
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    // The matrix stays symmetric: a pair touches when both sides say so.
    for (int other = 0; other < LayerMask::kCount; ++other) {
        IgnoreLayerCollision(layer, other, !LayerMask::Contains(mask, other));
    }
}

void Physics2D::ResetLayerCollisions() {
    for (int layer = 0; layer < LayerMask::kCount; ++layer)
        PhysicsWorld::SetCollisionMask(layer, ~0u);
    PhysicsWorld::RefilterAll();
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
    const Cast cast = MakeCast(origin, direction, distance);
    if (!cast.valid) return {};
    PhysicsWorld::Sync();
    if (const RaycastHit2D* known = Recall(origin, direction, distance, layerMask)) return *known;
    const MaskFixtures* listed = FixturesOf(layerMask);
    // Box2D does not report a shape that the ray starts inside; such a collider is the first hit. Of
    // several, the first Box2D finds.
    Inside inside = listed ? InsideListed(*listed, origin) : Inside{};
    if (!listed || inside.count > 1) {
        const std::vector<Collider2D*>& found = CollidersAt(origin, layerMask);
        inside.first = found.empty() ? nullptr : found.front();
        inside.count = found.size();
    }
    if (inside.first) {
        RaycastHit2D hit = StartInside(cast, *inside.first);
        Finish(hit, cast);
        if (inside.count == 1) Remember(origin, direction, distance, layerMask, hit);
        return hit;
    }
    if (cast.length <= 0.0f) return {};
    RayQuery query(layerMask, false, nullptr);
    const glm::vec2 end = cast.origin + cast.direction * cast.length;
    if (listed) {
        CastAlong(*listed, query, {origin.x, origin.y}, {end.x, end.y});
    } else {
        CastThroughTree(query, layerMask, {origin.x, origin.y}, {end.x, end.y});
    }
    RaycastHit2D hit = std::move(query.closest);
    Finish(hit, cast);
    if (!query.several) Remember(origin, direction, distance, layerMask, hit);
    return hit;
}

int Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                          std::vector<RaycastHit2D>& results) {
    results.clear();
    const Cast cast = MakeCast(origin, direction, distance);
    if (!cast.valid) return 0;
    PhysicsWorld::Sync();
    for (Collider2D* c : CollidersAt(origin, layerMask))
        results.push_back(StartInside(cast, *c));
    if (cast.length > 0.0f) {
        RayQuery query(layerMask, true, &results);
        const glm::vec2 end = cast.origin + cast.direction * cast.length;
        CastThroughTree(query, layerMask, {origin.x, origin.y}, {end.x, end.y});
    }
    // Nearest first, ties in the order found. An insertion sort: a ray meets a handful of colliders, and
    // unlike std::stable_sort it needs no buffer, so a caller reusing `results` allocates nothing.
    for (size_t i = 1; i < results.size(); ++i) {
        for (size_t j = i; j > 0 && results[j].fraction < results[j - 1].fraction; --j)
            std::swap(results[j], results[j - 1]);
    }
    for (RaycastHit2D& hit : results)
        Finish(hit, cast);
    return static_cast<int>(results.size());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    RaycastAll(origin, direction, distance, layerMask, results);
    return results;
}

int Physics2D::OverlapCircleAll(glm::vec2 center, float radius, uint32_t layerMask,
                                std::vector<Ref<Collider2D>>& results) {
    results.clear();
    if (!(radius >= 0.0f)) return 0;
    PhysicsWorld::Sync();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        uint32_t mask = 0;
        std::vector<Ref<Collider2D>>* out = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            if (!InMask(*c, mask)) return true;
            for (const auto& r : *out) {
                if (r.Get() == c) return true;
            }
            b2Transform identity;
            identity.SetIdentity();
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity,
                              fixture->GetBody()->GetTransform())) {
                out->emplace_back(c);
            }
            return true;
        }
    } query;
    query.circle.m_p.Set(center.x, center.y);
    query.circle.m_radius = radius;
    query.mask = layerMask;
    query.out = &results;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    PhysicsWorld::World().QueryAABB(&query, box);
    return static_cast<int>(results.size());
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, uint32_t layerMask) {
    std::vector<Ref<Collider2D>> results;
    OverlapCircleAll(center, radius, layerMask, results);
    return results;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask) {
    PhysicsWorld::Sync();
    const std::vector<Collider2D*>& found = CollidersAt(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Sync();
}

void Physics2D::Simulate(float seconds) {
    PhysicsWorld::World();
    PhysicsWorld::Step(seconds);
}

}  // namespace engine
