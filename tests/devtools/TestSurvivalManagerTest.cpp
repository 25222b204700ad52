#include <gtest/gtest.h>

#include "devtools/tools/testing/TestSurvivalManager.h"
#include "meta/SurvivalTestSupport.h"
#include "platform/core/SceneObject.h"

namespace testsurvival {
namespace {

// Sections of 3 and 4 levels: the current level (0, 1, 3) is logged as its section and level index.
TEST_F(SurvivalTest, TheSurvivalTestComponentLogsTheCurrentSectionAndLevel) {
    SurvivalManager& manager = Manager();
    manager.SetLevel(Section(0, 1), 3, {}, [] { ADD_FAILURE(); });
    engine::SceneObject::Create("Tester")->AddComponent<TestSurvivalManager>();
    EXPECT_FALSE(Logged("1 3"));
    Frames(1);
    EXPECT_TRUE(Logged("1 3"));
}

}  // namespace
}  // namespace testsurvival
