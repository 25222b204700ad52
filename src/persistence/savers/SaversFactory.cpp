/*
 * Builds saver ids digit by digit from engine::IdRandom; nine digits give at most 999,999,999,
 * which fits int32_t.
 */
#include "persistence/savers/SaversFactory.h"

#include "platform/core/Guid.h"

namespace Utilities::Saves {

int32_t NewSaverId() {
    int32_t id = 0;
    for (int digit = 0; digit < 9; ++digit)
        id = id * 10 + static_cast<int32_t>(engine::IdRandom::Next() % 10);
    return id;
}

}  // namespace Utilities::Saves
