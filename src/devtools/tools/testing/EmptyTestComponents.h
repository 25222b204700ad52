#pragma once
#include "platform/core/Component.h"

// Markers of test scenes: components with no behaviour of their own.
class TestCinematic : public engine::Component {};
class TestMethod : public engine::Component {};
class TestStats : public engine::Component {};
class TestingLevelInEditor : public engine::Component {};
// Console commands of scene loading that never came to be: empty hooks.
class SceneLoaderCommands : public engine::Component {};
