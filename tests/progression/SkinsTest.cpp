/*
 * Checks the skin catalogue, the record of owned skin levels and the worn skin, then the building
 * and styling of a skin in the scene. Ownership is kept per line of levels, while the worn skin is
 * a single id, so the two are checked separately. Owned levels are read both through the manager
 * and straight from the stored document, to tell a default in memory from a saved record. A skin
 * is built in a later frame, so that test has to run frames before it looks.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "persistence/SaveKeys.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/render/SpriteResolver.h"
#include "progression/ProgressionTest.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"
#include "progression/skins/RandomizeCharacter.h"
#include "progression/skins/SkinsDB.h"
#include "progression/skins/SkinsUserManager.h"

namespace {

using Utilities::Shopping::PurchasableLevelsSaver;

class SkinsTest : public testprogression::ProgressionTest {
protected:
    // Fetched on each call instead of kept, because a test may reset the instance halfway.
    static SkinsUserManager& Skins() { return SkinsUserManager::Instance(); }

    // The "skins" record's items as "line:level", in record order.
    static std::vector<std::string> Levels() {
        // Loading through the saver also supplies the default and converts the older file, so a
        // first call can change what is stored.
        std::vector<std::string> out;
        Skins().PurchaseManager.Saver()->Load(
            [&](PurchasableLevelsSaver::Record record) {
                for (const auto& item : record->items)
                    out.push_back(item.containerId + ":" + std::to_string(item.currentLevel));
            },
            [&] { out.push_back("error"); });
        return out;
    }
    // Reads the document without the saver, so it starts no conversion. A missing record gives its
    // own text, apart from a record with no items.
    static std::vector<std::string> StoredLevels() {
        std::vector<std::string> out;
        auto document = DocumentFile();
        auto record =
            document ? document->Read<PurchasableLevelsSaver::SaveData_v1>(SaveKeys::Skins) : nullptr;
        if (!record) return {"<no record>"};
        for (const auto& item : record->items)
            out.push_back(item.containerId + ":" + std::to_string(item.currentLevel));
        return out;
    }
    static std::string Current() {
        std::string id = "<no answer>";
        Skins().GetCurrentSkin([&](std::shared_ptr<SkinInfo> skin) { id = skin ? skin->id : "none"; },
                               [&] { id = "error"; });
        return id;
    }
};

// The catalogue finds every skin of the list and of the lines once, falls back to the default skin,
// and chains each line's levels in order.
TEST_F(SkinsTest, TheCatalogueFindsEverySkinAndChainsTheLevels) {
    auto db = SkinsUserManager::DB();
    ASSERT_TRUE(db);
    EXPECT_EQ(db->DB().size(), 10u);
    EXPECT_EQ(db->Get("captain_skin")->id, "captain_skin");
    EXPECT_EQ(db->Get("no_such_skin")->id, SkinsDB::DefaultSkinId);
    ASSERT_FALSE(db->Purchasables().empty());
    EXPECT_EQ(db->Purchasables()[0]->id, SkinsDB::DefaultPurchasableId);
    for (const auto& line : db->Purchasables()) {
        SCOPED_TRACE(line->id);
        auto levels = line->GetPurchasables();
        ASSERT_FALSE(levels.empty());
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i]->LevelIndex, static_cast<int32_t>(i));
            EXPECT_EQ(levels[i]->Cost(), -1) << "skins have no money price";
            EXPECT_EQ(levels[i]->PreviousLevel(), i > 0 ? levels[i - 1] : nullptr);
            EXPECT_EQ(levels[i]->NextLevel(), i + 1 < levels.size() ? levels[i + 1] : nullptr);
            // Index 0 is left out: the starter line's first level is owned without a purchase.
            if (i > 0) {
                EXPECT_GT(levels[i]->PremiumCost(), 0) << "every level to buy has a gems price";
            }
        }
    }
    // A skin used by a line but missing from the list is still found.
    auto lineOnly = std::make_shared<SkinsDB>(*db);
    // Emptied in a copy, so the shared catalogue keeps its list; ghost_skin can then be found
    // through the lines alone.
    lineOnly->list.clear();
    EXPECT_EQ(lineOnly->Get("ghost_skin")->id, "ghost_skin");
}

TEST_F(SkinsTest, ANewPlayerOwnsTheStarterAndWearsTheDefaultSkin) {
    EXPECT_EQ(Levels(), std::vector<std::string>{"skin.default:0"});
    // Has to come after Levels has loaded the record, since the point is that loading a default
    // does not write it.
    EXPECT_EQ(StoredLevels(), std::vector<std::string>{"<no record>"}) << "a default is not stored";
    EXPECT_EQ(Current(), "default_skin");
}

// The older purchased_skins.save a .NET build wrote becomes the "skins" record once, in its order.
TEST_F(SkinsTest, TheOlderSkinLevelsAreConvertedOnce) {
    PutOlderFile("purchased_skins.save", nrbftest::Reference("older-levels"));
    EXPECT_EQ(Levels(), (std::vector<std::string>{"skin.default:1", "skin.pirate:0"}));
    // The converted record is written during the load itself, without a purchase.
    EXPECT_EQ(StoredLevels(), (std::vector<std::string>{"skin.default:1", "skin.pirate:0"}));
    ResetSavers();
    SkinsUserManager::Reset();
    // With the caches dropped and the older file gone, the same answer can come from the stored
    // record alone.
    engine::Files::Delete(SavesPath("purchased_skins.save"));
    EXPECT_EQ(Levels(), (std::vector<std::string>{"skin.default:1", "skin.pirate:0"}));

    // An unreadable one is kept and the load fails.
    ResetSavers();
    SkinsUserManager::Reset();
    // The converted record has to go too, or the load would find it and not need the older file.
    engine::Files::Delete(SavesPath("save.json"));
    PutOlderFile("purchased_skins.save", "not a stream");
    // A broken older file gives an error and not the starter default, so lost purchases are not
    // mistaken for a new player.
    EXPECT_EQ(Levels(), std::vector<std::string>{"error"});
    EXPECT_EQ(engine::Files::ReadAll(SavesPath("purchased_skins.save")), "not a stream");
}

TEST_F(SkinsTest, ChangingTheSkinAnnouncesOldAndNew) {
    std::vector<std::string> lines;
    Skins().OnSkinChange.Subscribe([&](std::shared_ptr<SkinInfo> old, std::shared_ptr<SkinInfo> now) {
        lines.push_back(old->id + " -> " + now->id);
    });
    auto done = [&] { lines.push_back("done"); };
    auto failed = [&] { lines.push_back("error"); };
    Skins().SetCurrentSkin("ninja_skin", done, failed);
    // Choosing the worn skin again is not filtered out: it is announced with the same id on both
    // sides.
    Skins().SetCurrentSkin("ninja_skin", done, failed);
    // A stored id the catalogue lost reads as the default skin, and stays stored as it was.
    Skins().SetCurrentSkin("retired_skin", done, failed);
    EXPECT_EQ(Current(), "default_skin");
    // CurrentSkinId keeps the raw id, while GetCurrentSkin and the event carry the skin it
    // resolves to. That is why the next change reads "default_skin -> pirate_skin" and does not
    // name retired_skin.
    EXPECT_EQ(Skins().CurrentSkinId, "retired_skin");
    Skins().SetCurrentSkin("pirate_skin", done, failed);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "default_skin -> ninja_skin", "done", "ninja_skin -> ninja_skin", "done",
                         "ninja_skin -> default_skin", "done", "default_skin -> pirate_skin", "done"}));

    // Only an owned skin is put on with the confirmation: the starter line owns its first level only.
    lines.clear();
    // SetCurrentSkin put on ninja_skin without owning it; this call asks the purchase record
    // first. crimson_skin is refused here and accepted once the starter line's next level is
    // unlocked.
    Skins().SetCurrentSkinWithPurchaseConfirmation("crimson_skin", done, failed);
    Skins().SetCurrentSkinWithPurchaseConfirmation("shadow_skin", done, failed);
    Skins().PurchaseManager.Saver()->UnlockNextLevel("skin.default", {}, {});
    Skins().SetCurrentSkinWithPurchaseConfirmation("crimson_skin", done, failed);
    Skins().SetCurrentSkinWithPurchaseConfirmation("default_skin", done, failed);
    EXPECT_EQ(lines, (std::vector<std::string>{"error", "error", "pirate_skin -> crimson_skin", "done",
                                               "crimson_skin -> default_skin", "done"}));

    FailWrites();
    lines.clear();
    Skins().SetCurrentSkin("gold_skin", done, failed);
    FailWrites(false);
    // A failed save raises no change event, and the id worn before stays.
    EXPECT_EQ(lines, std::vector<std::string>{"error"});
    EXPECT_EQ(Skins().CurrentSkinId, "default_skin");
}

// A skin is built inside its character a frame later, placed, bound and styled; the style's choices
// change only the parts it names.
TEST_F(SkinsTest, ASkinIsPutOnInsideTheCharacter) {
    auto captain = SkinsUserManager::DB()->Get("captain_skin");
    auto* character = engine::Templates::Instantiate<PlayerController>("Player Character");
    ASSERT_TRUE(character);
    PlayerAnimationBase* placed = nullptr;
    captain->Instantiate(*character, [&](PlayerAnimationBase& anim) { placed = &anim; });
    EXPECT_FALSE(placed) << "not inside the call";
    Frames(2);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Owner().Parent(), &character->Owner());
    EXPECT_EQ(placed->Player.Get(), character);
    // Keyed by part name. A missing part would read as an empty label and fail its check.
    std::map<std::string, std::string> labels;
    for (auto* resolver : placed->Owner().GetComponentsInChildren<engine::SpriteResolver>(true))
        labels[resolver->Owner().Name()] = resolver->GetLabel();
    EXPECT_EQ(labels["Hat"], "Captain");
    EXPECT_EQ(labels["Belt"], "Captain");
    // The captain's style does not name Face or Trouser, so they keep the label they were built
    // with.
    EXPECT_EQ(labels["Face"], "Pirate") << "not in the style";
    EXPECT_EQ(labels["Trouser"], "Pirate");
    // The skin replaces the look the character template brings: one body shows.
    EXPECT_EQ(character->Owner().GetComponentsInChildren<PlayerAnimationBase>(true),
              std::vector<PlayerAnimationBase*>{placed});

    // A character gone before the skin is built gets nothing.
    auto* other = engine::Templates::Instantiate<PlayerController>("Player Character");
    bool called = false;
    captain->Instantiate(*other, [&](PlayerAnimationBase&) { called = true; });
    // Destroyed before a frame has passed, so the pending build finds its character gone. Three
    // frames are more than the two that were enough above.
    engine::Engine::Destroy(&other->Owner());
    Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(SkinsTest, AStyleSkipsInactivePartsAndAPreparedLookIsApplied) {
    engine::SceneObject* skin = engine::Templates::Instantiate("Duelist Skin Classic");
    engine::SceneObject* hat = nullptr;
    // Keeps the order in which the parts are found; the character sets below use the same order,
    // so items[2] is the torso.
    std::vector<engine::Ref<engine::SpriteResolver>> resolvers;
    for (auto* resolver : skin->GetComponentsInChildren<engine::SpriteResolver>(true)) {
        resolvers.emplace_back(resolver);
        if (resolver->Owner().Name() == "Hat") hat = &resolver->Owner();
    }
    ASSERT_TRUE(hat);
    hat->SetActive(false);
    SkinStyleAsset style;
    // Hat is switched off and keeps "Classic". For Torso the first entry, "Gold", is taken and the
    // later "Ghost" is ignored.
    style.sprites = {{"Hat", "Ninja"}, {"Torso", "Gold"}, {"Torso", "Ghost"}};
    style.SetStyle(*skin);
    EXPECT_EQ(hat->GetComponent<engine::SpriteResolver>()->GetLabel(), "Classic") << "inactive";
    auto* torso = skin->GetComponentsInChildren<engine::SpriteResolver>(true)[2];
    EXPECT_EQ(torso->Owner().Name(), "Torso");
    EXPECT_EQ(torso->GetLabel(), "Gold") << "a category listed twice counts once, first";
    // Changing the label changes the drawn colour with it.
    EXPECT_EQ(torso->Owner().GetComponent<engine::ShapeRenderer>()->color, engine::Color::FromHex("#d9b23f"));

    auto* randomize = skin->AddComponent<RandomizeCharacter>();
    randomize->m_library = engine::SpriteLibrary::Find("Duelist");
    randomize->m_resolvers = resolvers;
    // The library and the resolvers are set first, as the sets are made from them. The current
    // look takes index 0 of the four, which leaves 1 to 3 for the others.
    randomize->FillRandomList(4, true);
    ASSERT_EQ(randomize->Count(), 4);
    EXPECT_EQ(randomize->characters[0].items[2].label, "Gold") << "the first set is the current look";
    randomize->SetCharacter(3);
    for (size_t i = 0; i < resolvers.size(); ++i)
        EXPECT_EQ(resolvers[i]->GetLabel(), randomize->characters[3].items[i].label);
    // Valid indices here are 0 to 3, so set 3 stays on.
    randomize->SetCharacter(9);  // no such set: nothing changes
    EXPECT_EQ(resolvers[0]->GetLabel(), randomize->characters[3].items[0].label);
}

}  // namespace
