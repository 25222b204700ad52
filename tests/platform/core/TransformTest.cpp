#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using engine::SceneObject;

namespace {

using Transforms = testsupport::EngineTest;

struct Local {
    glm::vec3 position;
    float rotation;
    glm::vec3 scale;
};

// The world matrix as glm builds it, object by object from the root.
glm::mat4 GlmWorld(const std::vector<Local>& chain) {
    glm::mat4 world(1.0f);
    for (const Local& l : chain) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), l.position);
        local = glm::rotate(local, glm::radians(l.rotation), glm::vec3(0, 0, 1));
        local = glm::scale(local, l.scale);
        world = world * local;
    }
    return world;
}

std::vector<SceneObject*> Build(const std::vector<Local>& chain) {
    std::vector<SceneObject*> objects;
    for (const Local& l : chain) {
        SceneObject* o = SceneObject::Create("link", objects.empty() ? nullptr : objects.back());
        o->SetLocalPosition(l.position);
        o->SetLocalRotation(l.rotation);
        o->SetLocalScale(l.scale);
        objects.push_back(o);
    }
    return objects;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Physics, aim and IK read these matrices; a seeded duel replays only if they are glm's to the bit,
// signed zeros and mirrored scales included.
TEST_F(Transforms, WorldMatricesAreGlmsToTheBit) {
    const std::vector<std::vector<Local>> chains = {
        {{{0, 0, 0}, 0.0f, {1, 1, 1}}},
        {{{-0.0f, 0.0f, -0.0f}, -0.0f, {-1, 1, 1}}},
        {{{3.5f, -2.25f, 0}, 90.0f, {1, 1, 1}}, {{0.24f, 0, 0}, -180.0f, {-1, 1.012f, 1}}},
        {{{1e3f, 7.1f, 0}, 33.3f, {2, 0.5f, 1}},
         {{0.6f, -0.35f, 0}, -271.7f, {1, 0, 1}},
         {{0.22f, 0.0f, 0}, 1e-3f, {-0.95f, 1.06f, 1}},
         {{-0.0f, 0.97f, 0}, 359.99f, {1, -1, 1}}},
    };
    for (size_t i = 0; i < chains.size(); ++i) {
        const std::vector<SceneObject*> objects = Build(chains[i]);
        // Read twice: the remembered matrix is the one worked out.
        for (int read = 0; read < 2; ++read)
            EXPECT_TRUE(SameBits(objects.back()->LocalToWorld(), GlmWorld(chains[i]))) << "chain " << i;
    }
}

// What was worked out for an object (its world matrix, its world angle, either alone) holds only until
// it or anything above it changes; afterwards it reads as on a chain built afresh in the new state.
TEST_F(Transforms, RememberedPlacementsFollowEveryChangeAbove) {
    const std::vector<Local> start = {{{2, 1, 0}, 30.0f, {1, 1, 1}},
                                      {{0.5f, 0, 0}, -15.0f, {-1, 1, 1}},
                                      {{0.25f, 0.1f, 0}, 10.0f, {1, 1, 1}}};
    struct Change {
        const char* name;
        std::function<void(std::vector<SceneObject*>&)> apply;
    };
    const std::vector<Change> changes = {
        {"root turned", [](auto& o) { o[0]->SetLocalRotation(75.0f); }},
        {"root moved",
         [](auto& o) {
             o[0]->SetLocalPosition({-4, 3, 0});
         }},
        {"middle scaled",
         [](auto& o) {
             o[1]->SetLocalScale({1, 1.5f, 1});
         }},
        {"middle turned", [](auto& o) { o[1]->SetLocalRotation(-90.0f); }},
        {"leaf turned", [](auto& o) { o[2]->SetLocalRotation(200.0f); }},
        {"leaf moved to the root", [](auto& o) { o[2]->SetParent(o[0], false); }},
    };
    enum class Read { Matrix, Angle, Both };
    for (const Change& change : changes) {
        for (Read read : {Read::Matrix, Read::Angle, Read::Both}) {
            std::vector<SceneObject*> cached = Build(start);
            SceneObject& leaf = *cached.back();
            if (read != Read::Angle) (void)leaf.LocalToWorld();
            if (read != Read::Matrix) (void)leaf.Rotation();
            change.apply(cached);

            std::vector<SceneObject*> fresh = Build(start);
            change.apply(fresh);
            EXPECT_TRUE(SameBits(leaf.Rotation(), fresh.back()->Rotation())) << change.name;
            EXPECT_TRUE(SameBits(leaf.LocalToWorld(), fresh.back()->LocalToWorld())) << change.name;
            EXPECT_TRUE(SameBits(leaf.Position(), fresh.back()->Position())) << change.name;
        }
    }
}

}  // namespace
