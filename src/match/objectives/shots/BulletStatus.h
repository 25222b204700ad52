#pragma once
#include <cstdint>

// One fired bullet of a run: its number from 0, and whether it hit.
struct BulletStatus {
    int32_t index = 0;
    bool hit = false;
};
