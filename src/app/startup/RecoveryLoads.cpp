#include "app/startup/RecoveryLoads.h"

std::vector<RecoveryLoads::Load> RecoveryLoads::Standard() {
    return {};
}
