/*
 * Checks what labels, images and their effects draw by reading back the commands the null renderer
 * records. Markup parsing is tested on its own, without a scene. The drawing tests build objects
 * under the root, call Draw, then pick out text, rectangle or polygon commands and compare their
 * positions, areas or colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Shadow.h"
#include "support/UiTest.h"

using Kind = engine::NullRenderer::Command::Kind;
using engine::RichText;

namespace {

class GraphicDrawingTest : public testsupport::UiTest {
protected:
    // The result refers to the fixture's renderer, so commands needed beyond the next Draw have to
    // be copied, as the shadow test does.
    const std::vector<engine::NullRenderer::Command>& Draw() {
        engine::RenderSystem::Render(renderer);
        return renderer.Commands();
    }
    engine::NullRenderer renderer{1920, 1080};
};

TEST_F(GraphicDrawingTest, RichTextMarkupBecomesStyledRuns) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;  // text|b|i|size|colour
    };
    // Flattens a run to one string so that a mismatch prints readably. Of a colour only the red
    // channel is kept: #ff0000 gives 255, while a run without a colour gives an empty last field.
    auto describe = [](const std::vector<RichText::Run>& runs) {
        std::vector<std::string> out;
        for (const auto& r : runs) {
            out.push_back(r.text + "|" + (r.bold ? "b" : "") + "|" + (r.italic ? "i" : "") + "|" +
                          std::to_string(int(r.size)) + "|" + (r.color ? std::to_string(r.color->R8()) : ""));
        }
        return out;
    };
    // Inner tags add to the outer style, so "both" is bold and italic. Unknown tags, a closing tag
    // without an opening one and an unreadable colour stay in the text as written, and a line
    // break becomes a run of its own. Size 10 is the base passed to Parse.
    const Case cases[] = {
        {"plain", {"plain|||10|"}},
        {"a <b>bold <i>both</i></b> c", {"a |||10|", "bold |b||10|", "both|b|i|10|", " c|||10|"}},
        {"<color=#ff0000>red</color><size=20>big</size>", {"red|||10|255", "big|||20|"}},
        {"x < y <q>not a tag</q> </b>", {"x < y <q>not a tag</q> </b>|||10|"}},
        {"<color=nope>kept</color>", {"<color=nope>kept</color>|||10|"}},
        {"one\ntwo", {"one|||10|", "\n|||10|", "two|||10|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(RichText::Parse(c.text, false, false, 10)), c.runs);
    }
    EXPECT_EQ(RichText::Strip("<b>A</b> <color=red>b</color>"), "A b");
}

TEST_F(GraphicDrawingTest, LabelsWrapAtSpacesAndAlignTheirLines) {
    engine::Image* box = AddImage(*root, "box", {100, 100}, {300, 400});
    box->color = engine::Color::Clear();
    auto* label = box->Owner().AddComponent<engine::Label>();
    // The test renderer measures 0.55 x size per glyph: 11 px a glyph, 24 px a line.
    label->fontSize = 20;
    label->text = "aaaa bbbb cccc dddd eeee";  // three words of 55 px fit a 200 px line, four do not
    label->wrap = true;
    label->alignment = engine::Label::Alignment::UpperRight;
    std::vector<std::string> texts;
    std::vector<glm::vec2> origins;
    for (const auto& c : Draw()) {
        // The image on the same object and anything else on the canvas may draw too; only text
        // commands count here.
        if (c.kind != Kind::Text) continue;
        texts.push_back(c.text);
        origins.push_back(c.points[0]);
    }
    // Each word is drawn by its own command and keeps its trailing space.
    EXPECT_EQ(texts, (std::vector<std::string>{"aaaa ", "bbbb ", "cccc ", "dddd ", "eeee"}));
    ASSERT_EQ(origins.size(), 5u);
    // The first line holds 15 glyphs including the last space, 15 x 11 = 165, and is set back that
    // far from the right edge at 300. Its origin is one line of 24 below the top at 400.
    EXPECT_EQ(origins[0], glm::vec2(300 - 165, 400 - 24));
    // The fourth word opens the second line, whose 9 glyphs take 99.
    EXPECT_EQ(origins[3], glm::vec2(300 - 99, 400 - 48));
}

TEST_F(GraphicDrawingTest, FillsCoverTheirShareAndShadowsAndGroupsChangeTheColour) {
    auto areaOf = [&](engine::Image::FillMethod method, float amount,
                      engine::Image::Outline outline = engine::Image::Outline::Rectangle) {
        // Each measurement needs an empty scene, or the images of earlier calls would add to the
        // area. Resetting destroys the fixture's objects, so SetUp has to build the root again.
        engine::Engine::Reset();
        SetUp();
        engine::Image* image = AddImage(*root, "image", {0, 0}, {200, 100});
        image->outline = outline;
        image->type = engine::Image::Type::Filled;
        image->fillMethod = method;
        image->fillAmount = amount;
        float area = 0;
        for (const auto& c : Draw()) {
            if (c.kind == Kind::Rect) area += c.rect.width * c.rect.height;
            if (c.kind == Kind::Polygon) {
                for (size_t i = 0; i < c.points.size(); ++i) {
                    // Shoelace formula: the cross products of neighbouring points, halved, sum to
                    // the signed area. The index wraps round to close the polygon, and the sign
                    // depends on the winding, hence the absolute value at the end.
                    const glm::vec2 a = c.points[i], b = c.points[(i + 1) % c.points.size()];
                    area += 0.5f * (a.x * b.y - b.x * a.y);
                }
            }
        }
        return std::abs(area) / (200.0f * 100.0f);
    };
    // A horizontal fill of 0.25 gives 50 x 100 = 5000 of 20000. The ellipse has a looser tolerance
    // because straight edges only approximate its curve.
    for (float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        EXPECT_NEAR(areaOf(engine::Image::FillMethod::Horizontal, amount), amount, 1e-4f);
        EXPECT_NEAR(areaOf(engine::Image::FillMethod::Radial360, amount), amount, 1e-4f);
        // An ellipse covers its share of the ellipse inside the rectangle (a quarter of pi of it).
        EXPECT_NEAR(areaOf(engine::Image::FillMethod::Radial360, amount, engine::Image::Outline::Ellipse),
                    amount * 0.785398f, 0.005f);
    }

    engine::Image* image = AddImage(*root, "shaded", {0, 0}, {100, 100});
    image->color = engine::Color::Red();
    image->Owner().AddComponent<engine::Shadow>()->effectDistance = {4, -4};
    // The group on the root fades everything below it, the shadow included.
    root->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    std::vector<engine::NullRenderer::Command> rects;
    for (const auto& c : Draw()) {
        // The last measurement above left its 200-wide image in the scene; the width filter keeps
        // that one out.
        if (c.kind == Kind::Rect && c.rect.width == 100) rects.push_back(c);
    }
    ASSERT_EQ(rects.size(), 2u) << "the shadow, then the image";
    EXPECT_EQ(rects[0].rect.x, 4);
    // The image gets 0.5 from the group alone, while the shadow's own transparency halves that
    // again to 0.25.
    EXPECT_FLOAT_EQ(rects[0].color.a, 0.25f);
    EXPECT_EQ(rects[1].color, engine::Color::Red().WithAlpha(0.5f));
}

}  // namespace
