/*
 * Checks how palette colours reach graphics: looked up by a hashed "group.shade" key, pushed by
 * the manager to its registered subscribers, or tinted over a subtree. Where subscribers are used,
 * the manager is created before them; the test then calls HandleChange or UpdateColor and reads
 * the colours back. Subscribers' graphics start white, so another colour shows that something
 * painted them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"
#include "ui/palettes/ChangeColorOfChildren.h"
#include "ui/palettes/PaletteChangeGraphicColor.h"
#include "ui/palettes/PaletteChangeText.h"
#include "ui/palettes/PaletteInstanceManager.h"
#include "ui/palettes/PaletteKey.h"
#include "ui/palettes/UIPalette.h"

using engine::Color;
using engine::SceneObject;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

class PalettesTest : public testsupport::UiTest {
protected:
    // Sets three known entries; the rest keep the colours a UIPalette starts with.
    std::shared_ptr<UIPalette> Palette(Color primaryMain, Color textMain) {
        auto palette = std::make_shared<UIPalette>();
        palette->primary.main = primaryMain;
        palette->text.main = textMain;
        palette->background.darkest = kGrey;
        return palette;
    }
    PaletteInstanceManager* Manager(std::shared_ptr<PaletteBase> palette) {
        auto* manager = SceneObject::Create("Palette", root)->AddComponent<PaletteInstanceManager>();
        manager->CurrentPalette = std::move(palette);
        return manager;
    }
    // S works on a graphic of type G on the same object. G is added before S, and graphic is never
    // assigned here, so the subscriber has to find it by itself.
    template <class S, class G>
    S* Subscriber(const char* id) {
        engine::Engine::BeginBuild();
        auto* object = SceneObject::Create(id, root);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<G>()->color = Color::White();
        auto* subscriber = object->AddComponent<S>();
        subscriber->id = id;
        subscriber->OnEditorReset();
        engine::Engine::EndBuild();
        return subscriber;
    }
};

TEST_F(PalettesTest, KeysAreTheHashOfGroupAndShadeAndAbsentOnesAreTransparent) {
    auto palette = Palette(kRed, kBlue);
    EXPECT_EQ(palette->Colors().size(), 32u);
    struct Case {
        const char* name;
        Color color;
    };
    for (const Case& c : std::vector<Case>{{"primary.main", kRed},
                                           {"text.main", kBlue},
                                           {"background.darkest", kGrey},
                                           {"secondary.light", Color{}},
                                           {"primary.nothing", Color{0, 0, 0, 0}}}) {
        EXPECT_EQ(palette->GetColor(PaletteKey(c.name)), c.color) << c.name;
    }
}

TEST_F(PalettesTest, AChangePaintsSubscribersInOrderAndLeavesColoursThePaletteLacks) {
    auto* manager = Manager(Palette(kRed, kBlue));
    auto* image = Subscriber<PaletteChangeGraphicColor, engine::Image>("primary.main");
    auto* label = Subscriber<PaletteChangeText, engine::Label>("text.main");
    auto* missing = Subscriber<PaletteChangeGraphicColor, engine::Image>("primary.nope");
    EXPECT_EQ(image->graphic->color, Color::White()) << "subscribing does not paint";
    ASSERT_EQ(manager->items.size(), 3u);

    std::vector<Color> seen;
    manager->SubscribeToPaletteChange(
        [&](const std::shared_ptr<PaletteBase>&) { seen.push_back(image->graphic->color); });
    // This puts green under primary.main and red under text.main, so image and label each have to
    // show the colour of their own key.
    manager->HandleChange(Palette(kGreen, kRed));
    EXPECT_EQ(image->graphic->color, kGreen);
    EXPECT_EQ(label->graphic->color, kRed);
    // Looking up an absent key gives transparent black, so the subscriber must notice that the key
    // is missing and leave its graphic alone.
    EXPECT_EQ(missing->graphic->color, Color::White());
    EXPECT_EQ(seen, std::vector<Color>{kGreen}) << "the event follows the subscribers";

    // Switching a subscriber off takes it out of items at once, and UpdateList does not bring an
    // inactive one back.
    missing->Owner().SetActive(false);
    EXPECT_EQ(manager->items.size(), 2u);
    manager->UpdateList();
    EXPECT_EQ(manager->items.size(), 2u);
}

TEST_F(PalettesTest, UpdateColorRepaintsTheCurrentPaletteUntilItsTableIsRebuilt) {
    auto palette = Palette(kRed, kBlue);
    auto* manager = Manager(palette);
    auto* image = Subscriber<PaletteChangeGraphicColor, engine::Image>("primary.main");
    palette->UpdateColor(PaletteKey("primary.main"), kGreen);
    EXPECT_EQ(image->graphic->color, kGreen);
    auto other = Palette(kRed, kBlue);
    other->UpdateColor(PaletteKey("primary.main"), kBlue);
    EXPECT_EQ(image->graphic->color, kGreen) << "not the current palette";
    // UpdateColor changed the lookup table and left the primary.main record at red. Clearing the
    // table drops the green, and the colours are then built from the records again.
    palette->ClearColors();
    manager->HandleChange(palette);
    EXPECT_EQ(image->graphic->color, kRed) << "the rebuilt table comes from the colour records";
}

TEST_F(PalettesTest, TheFirstManagerWinsAndASecondRemovesOnlyItself) {
    auto* first = Manager(Palette(kRed, kBlue));
    auto* second = Manager(Palette(kGreen, kBlue));
    // Taken now because the second component is gone after the frame, while its object stays and
    // can still be asked.
    SceneObject* secondObject = &second->Owner();
    Frames(1);
    EXPECT_EQ(PaletteInstanceManager::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<PaletteInstanceManager>(), nullptr);
    EXPECT_NE(engine::Engine::Find("Palette"), nullptr);
}

TEST_F(PalettesTest, TintReachesEveryActiveGraphicIncludingChildrenAddedLater) {
    auto* panel = AddImage(*root, "Panel", {0, 0}, {100, 100});
    auto* hidden = AddImage(panel->Owner(), "Hidden", {0, 0}, {10, 10});
    hidden->Owner().SetActive(false);
    auto* tint = panel->Owner().AddComponent<ChangeColorOfChildren>();
    tint->Tint(kRed);
    EXPECT_EQ(panel->color, kRed);
    EXPECT_EQ(hidden->color, Color::White());
    auto* later = AddImage(*root, "Later", {0, 0}, {10, 10});
    // There is no second Tint call and no frame in between: joining the panel is enough to receive
    // the last tint.
    later->Owner().SetParent(&panel->Owner());
    EXPECT_EQ(later->color, kRed);
}

}  // namespace
