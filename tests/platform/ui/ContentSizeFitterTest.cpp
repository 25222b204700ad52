/*
 * Checks that a label's rectangle can be fitted to its text separately in width and height. One
 * object carrying the rectangle, label and fitter is set up per test; FittedTo resets its size,
 * applies a text and two modes, renders, and returns the resulting size, which is compared within
 * half a unit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"

namespace {

using Fit = engine::ContentSizeFitter::FitMode;

// The null renderer measures a glyph as 0.55 x its size and a line as 1.2 x its size.
class ContentSizeFitterTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject* o = engine::SceneObject::Create("Text", root);
        rect = o->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 50});
        label = o->AddComponent<engine::Label>();
        label->fontSize = 20;
        label->wrap = true;
        fitter = o->AddComponent<engine::ContentSizeFitter>();
        Frames(1);
    }
    glm::vec2 FittedTo(const std::string& text, Fit horizontal, Fit vertical) {
        // The case before leaves its fitted size behind, so the start size is restored; an
        // unconstrained axis must come out as this 300 or 50.
        rect->SetSizeDelta({300, 50});
        label->text = text;
        fitter->horizontalFit = horizontal;
        fitter->verticalFit = vertical;
        // No frame runs after the fields change, so the render has to bring the rectangle up to
        // date before it is read.
        engine::RenderSystem::Render(renderer);
        return {rect->LocalRect().width, rect->LocalRect().height};
    }
    engine::NullRenderer renderer{1920, 1080};
    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
    engine::ContentSizeFitter* fitter = nullptr;
};

TEST_F(ContentSizeFitterTest, SizesToTheTextPerAxis) {
    struct Case {
        std::string text;
        Fit horizontal, vertical;
        glm::vec2 size;
    };
    // In the wrapped case two 20-glyph words with their space need 41 x 11 = 451, and the second
    // with the third 31 x 11 = 341. Both exceed 300, so each word gets its own line: 3 x 24 = 72.
    const std::vector<Case> cases = {
        // 10 glyphs of 11 units on one line of 24.
        {"abcde fghi", Fit::PreferredSize, Fit::PreferredSize, {110, 24}},
        // Wrapped at the width it has (300): three lines.
        {"aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccc",
         Fit::Unconstrained,
         Fit::PreferredSize,
         {300, 72}},
        {"abcde", Fit::PreferredSize, Fit::Unconstrained, {55, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const glm::vec2 size = FittedTo(c.text, c.horizontal, c.vertical);
        EXPECT_NEAR(size.x, c.size.x, 0.5f);
        EXPECT_NEAR(size.y, c.size.y, 0.5f);
    }
}

}  // namespace
