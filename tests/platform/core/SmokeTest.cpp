/*
 * Passes whenever the test program compiles, links and starts.
 */
#include "support/EngineTest.h"

TEST(Smoke, Builds) { SUCCEED(); }
