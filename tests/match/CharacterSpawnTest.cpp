#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "MatchTestSupport.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponModelBase.h"
#include "content/combat/GameLayers.h"
#include "match/environment/EnvironmentManager.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteResolver.h"
#include "progression/skins/SkinsDB.h"
#include "progression/skins/SkinsUserManager.h"

namespace {

using matchtest::MatchTest;

// The label each body part of the character's skin shows, by part name.
std::map<std::string, std::string> SkinLabels(const PlayerController& character) {
    std::map<std::string, std::string> labels;
    for (auto* resolver : character.Owner().GetComponentsInChildren<engine::SpriteResolver>(true))
        labels[resolver->Owner().Name()] = resolver->GetLabel();
    return labels;
}

// The character shows one body, its skin's: the only look in its tree, holding the weapon's model.
void ExpectOneBody(const PlayerController& character) {
    const auto looks = character.Owner().GetComponentsInChildren<PlayerAnimationBase>(true);
    ASSERT_EQ(looks.size(), 1u);
    ASSERT_TRUE(looks[0]->Owner().GetComponent<engine::SpriteResolver>() ||
                looks[0]->Owner().GetComponentInChildren<engine::SpriteResolver>(true))
        << "the look left is the skin's";
    const WeaponBase* weapon = character.Weapon();
    if (weapon && weapon->ModelInstance) {
        EXPECT_TRUE(weapon->ModelInstance->Owner().IsChildOf(looks[0]->Owner()));
    }
}

// Objects of the character's tree on a layer other than the side's, by name (the main collider's
// object belongs on "Ignore Raycast"; the held weapon's model, made at set-up, only shows).
std::map<std::string, int> OffLayer(const PlayerController& character, int sideLayer) {
    std::map<std::string, int> off;
    const engine::SceneObject* main = character.Collider() ? &character.Collider()->Owner() : nullptr;
    const WeaponBase* weapon = character.Weapon();
    const engine::SceneObject* model =
        weapon && weapon->ModelInstance ? &weapon->ModelInstance->Owner() : nullptr;
    std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
        if (&o == model) return;
        const int expected = &o == main ? content::layers::IgnoreRaycast : sideLayer;
        if (o.Layer() != expected) off[o.Name()] = o.Layer();
        for (size_t i = 0; i < o.ChildCount(); ++i)
            visit(*o.Child(i));
    };
    visit(character.Owner());
    return off;
}

// A spawner makes its creator's character at its spawn point, wearing the creator's skin, and hands it
// over only once that look exists: every part of it, the skin's included, is on the side's layer, and
// the character stands on the side's platform stack holding the weapon.
TEST_F(MatchTest, ASpawnerMakesTheCreatorsCharacterWithItsSkinOnTheSidesLayerAndStack) {
    struct Side {
        const char* name;
        const char* creator;
        const char* skin;
        const char* hat;   // the hat's label: the skin's style where it has one
        const char* face;  // the face's label: the skin's template (no style names it)
        int layer;
    };
    const Side sides[] = {
        {"player", "Data/Characters/PlayerCreator", "captain_skin", "Captain", "Pirate",
         content::layers::Player},
        {"enemy", "Data/Characters/EnemyCreator", "ninja_skin", "Ninja", "Ninja", content::layers::Enemy},
    };
    engine::Templates::Instantiate("Arena");
    EnvironmentManager* environment = EnvironmentManager::Instance();
    ASSERT_TRUE(environment);
    auto pistol = engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/Pistol");
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        CharacterSpawner& spawner =
            side.layer == content::layers::Player ? *environment->playerSpawner : *environment->enemySpawner;
        auto creator = engine::CloneAsset(*engine::AssetDatabase::Load<CharacterCreatorInfo>(side.creator));
        creator->skin.asset = SkinsUserManager::DB()->Get(side.skin);
        ASSERT_EQ(creator->skin->id, side.skin);
        PlayerController* made = nullptr;
        int calls = 0;
        spawner.Spawn(*creator, pistol, [&](PlayerController& c) {
            made = &c;
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "handed over before its look exists";
        EXPECT_EQ(spawner.Current(), nullptr);
        Frames(2);
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(spawner.Current(), made);
        EXPECT_EQ(made->Owner().Parent(), spawner.spawnPosition.Get());
        EXPECT_EQ(made->Info(), creator->info.asset.get());

        const auto labels = SkinLabels(*made);
        EXPECT_EQ(labels.at("Hat"), side.hat);
        EXPECT_EQ(labels.at("Face"), side.face);
        EXPECT_TRUE(OffLayer(*made, side.layer).empty())
            << testing::PrintToString(OffLayer(*made, side.layer));

        EXPECT_EQ(made->Platforms(), spawner.platform.Get());
        ASSERT_TRUE(made->Weapon());
        EXPECT_EQ(made->Weapon()->InfoBase->id, pistol->id);
        ExpectOneBody(*made);
        Frames(30);
        EXPECT_EQ(made->CurrentPlatform(), spawner.platform->platforms[0].Get()) << "lands on the bottom one";
    }

    // A second spawn on a side replaces its character; a spawner gone before the look exists hands
    // nothing over.
    auto creator = engine::CloneAsset(*engine::AssetDatabase::Load<CharacterCreatorInfo>(sides[0].creator));
    creator->skin.asset = SkinsUserManager::DB()->Get("gold_skin");
    engine::Ref<PlayerController> first = environment->playerSpawner->Current();
    PlayerController* second = nullptr;
    environment->playerSpawner->Spawn(*creator, pistol, [&](PlayerController& c) { second = &c; });
    Frames(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(SkinLabels(*second).at("Hat"), "Gold");
    EXPECT_EQ(environment->playerSpawner->spawnPosition->ChildCount(), 1u);

    engine::SceneObject* spare = engine::Templates::Instantiate("Arena");
    auto* gone = spare->GetComponentInChildren<CharacterSpawner>();
    ASSERT_TRUE(gone);
    bool handed = false;
    gone->Spawn(*creator, pistol, [&](PlayerController&) { handed = true; });
    engine::Engine::Destroy(spare);
    Frames(3);
    EXPECT_FALSE(handed);
}

// The bounty match dresses the player's character in the current skin.
TEST_F(MatchTest, TheMatchPutsTheCurrentSkinOnThePlayer) {
    bool saved = false;
    SkinsUserManager::Instance().SetCurrentSkin(
        "captain_skin", [&] { saved = true; }, [] {});
    ASSERT_TRUE(saved);
    GameManagerBounty& match = PlayToTheFight();
    ASSERT_TRUE(match.Player);
    const auto labels = SkinLabels(*match.Player);
    EXPECT_EQ(labels.at("Hat"), "Captain");
    EXPECT_EQ(labels.at("Face"), "Pirate");
    EXPECT_TRUE(OffLayer(*match.Player, content::layers::Player).empty());
    ExpectOneBody(*match.Player);
    auto* look = match.Player->Owner().GetComponentInChildren<PlayerAnimationBase>();
    ASSERT_TRUE(look);
    auto* fade = look->Owner().GetComponent<DissolveMaterials>();
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->Showing()) << "the match faded the skin in";
}

}  // namespace
