#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace testsupport {

// A screen of 1920 x 1080 pixels under a canvas of the same reference size (one canvas unit is one pixel),
// with an event system, and input helpers that go through the engine's input queue.
class UiTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An image covering the canvas rectangle from `min` to `max` (canvas units from the lower-left corner).
    engine::Image* AddImage(engine::SceneObject& parent, const std::string& name, glm::vec2 min,
                            glm::vec2 max);
    static glm::vec2 Centre(const engine::SceneObject& object);

    // Each step runs one frame.
    static void MoveTo(glm::vec2 position);
    static void Press(glm::vec2 position);
    static void Release(glm::vec2 position);
    static void Click(glm::vec2 position);
    static void Click(const engine::SceneObject& object) { Click(Centre(object)); }
    static void PressKey(engine::Key key);
    // The key pressed and released while `modifier` is held (Shift+Tab, Ctrl+V).
    static void PressKeyWith(engine::Key modifier, engine::Key key);
    // Committed text, as the platform's text input sends it; one frame.
    static void Type(const std::string& utf8);

    engine::SceneObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

}  // namespace testsupport
