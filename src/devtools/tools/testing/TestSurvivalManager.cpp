/*
 * Requests the current survival level and logs it from the callback.
 */
#include "devtools/tools/testing/TestSurvivalManager.h"

#include <fmt/format.h>

#include "meta/survival/SurvivalManager.h"
#include "platform/core/Log.h"

void TestSurvivalManager::OnFirstTick() {
    SurvivalManager::Instance().GetCurrentLevel(
        [](const SurvivalWorldSection* section, int32_t level) {
            // Without a section nothing is logged; section index 2 and level 5 give "2 5".
            if (section) engine::Log::Info(fmt::format("{} {}", section->Index(), level));
        },
        {});
}
