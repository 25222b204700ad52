#pragma once
#include <glm/glm.hpp>

// How a weapon kicks the hand on a shot: x backwards, y upwards.
struct RecoilData {
    float recoilForce = 0.0f;
    float handForce = 0.0f;       // how fast the hand returns
    glm::vec2 offset{0.0f};       // the largest random kick of one shot
    glm::vec2 maxDistance{0.0f};  // the largest total displacement

    template <class V>
    void Fields(V& v) {
        v("recoilForce", recoilForce);
        v("handForce", handForce);
        v("offset", offset);
        v("maxDistance", maxDistance);
    }
};
