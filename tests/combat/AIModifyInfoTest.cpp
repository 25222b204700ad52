#include <functional>

#include "CombatTestSupport.h"
#include "FieldsText.h"
#include "combat/AIModifyInfo.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "platform/core/AssetDatabase.h"

namespace combattest {
namespace {

std::shared_ptr<PlayerAIInfoBase> StandardEnemy() {
    return engine::AssetDatabase::Load<PlayerAIInfoBase>("Data/Enemies/StandardEnemy");
}

TEST_F(CombatTest, AModifierCopiesTheEnemyAssetAndAppliesEachActiveOverrideToItsOwnField) {
    auto asset = StandardEnemy();
    const std::string original = FieldsText::Of(*asset);

    // Each override kind alone, active: only its own field of the copy changes, to the record's value.
    struct Case {
        const char* name;
        std::function<void(AIModifyInfo&)> set;
        std::function<void(PlayerAIInfoBase&)> expectOnAsset;  // the same change made by hand
    };
    const Case cases[] = {
        {"health",
         [](AIModifyInfo& m) {
             m.health = {"", true, 1234};
         },
         [](auto& a) { a.health = 1234; }},
        {"health as text",
         [](AIModifyInfo& m) {
             m.health = {"2k", true, 5};
         },
         [](auto& a) { a.health = 2000; }},
        {"movementSpeed",
         [](AIModifyInfo& m) {
             m.movementSpeed = {true, 55};
         },
         [](auto& a) { a.movementSpeed = 55; }},
        {"bulletSpeedMultiplier",
         [](AIModifyInfo& m) {
             m.bulletSpeedMultiplier = {true, 1.5f};
         },
         [](auto& a) { a.bulletSpeedMultiplier = 1.5f; }},
        {"reloadTimeMultiplier",
         [](AIModifyInfo& m) {
             m.reloadTimeMultiplier = {true, 0.5f};
         },
         [](auto& a) { a.reloadTimeMultiplier = 0.5f; }},
        {"damageMultiplier",
         [](AIModifyInfo& m) {
             m.damageMultiplier = {true, 2.25};
         },
         [](auto& a) { a.damageMultiplier = 2.25; }},
        {"movementReactionTime",
         [](AIModifyInfo& m) {
             m.movementReactionTime = {true, 0.05f};
         },
         [](auto& a) { a.movementReactionTime = 0.05f; }},
        {"movementCooldown",
         [](AIModifyInfo& m) {
             m.movementCooldown = {true, 0.3f};
         },
         [](auto& a) { a.movementCoolDown = 0.3f; }},
        {"triggerCooldown",
         [](AIModifyInfo& m) {
             m.triggerCooldown = {true, 0.4f};
         },
         [](auto& a) { a.triggerCooldown = 0.4f; }},
        {"shootReactionTime",
         [](AIModifyInfo& m) {
             m.shootReactionTime = {true, 0.9f};
         },
         [](auto& a) { a.shootingReactionTime = 0.9f; }},
        {"accuracy",
         [](AIModifyInfo& m) {
             m.accuracy = {true, 0.95f};
         },
         [](auto& a) { a.accuracy = 0.95f; }},
        {"air accuracy replaced, not multiplied",
         [](AIModifyInfo& m) {
             m.airAccuaracyMultiplier = {true, 0.2f};
         },
         [](auto& a) { a.airAccuracy = 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIModifyInfo modifier;
        c.set(modifier);
        auto expected = engine::CloneAsset(*asset);
        c.expectOnAsset(*expected);

        modifier.active = true;
        auto copy = modifier.Modify(*asset);
        ASSERT_NE(copy.get(), asset.get());
        EXPECT_NE(FieldsText::Of(*copy), original);
        EXPECT_EQ(FieldsText::Of(*copy), FieldsText::Of(*expected));
        EXPECT_EQ(copy->defaultWeapon.Get(), asset->defaultWeapon.Get());  // the weapon asset is shared

        modifier.active = false;  // an inactive modifier hands out a plain copy
        EXPECT_EQ(FieldsText::Of(*modifier.Modify(*asset)), original);
    }
    EXPECT_EQ(FieldsText::Of(*asset), original);
}

TEST_F(CombatTest, InactiveOverridesKeepTheAssetsValuesAndTheCatalogueNeverChanges) {
    auto asset = StandardEnemy();
    const std::string original = FieldsText::Of(*asset);
    AIModifyInfo modifier;
    modifier.active = true;
    modifier.health = {"", false, 1};
    modifier.accuracy = {false, 0.0f};
    modifier.damageMultiplier = {false, 100.0};
    EXPECT_EQ(FieldsText::Of(*modifier.Modify(*asset)), original);

    // Many offers tune the same catalogue asset one after the other, and tune their copies further.
    modifier.health = {"", true, 5};
    modifier.accuracy = {true, 0.1f};
    std::shared_ptr<PlayerAIInfoBase> copy = modifier.Modify(*asset);
    for (int i = 0; i < 50; ++i) {
        modifier.health.value = static_cast<uint64_t>(10 + i);
        copy = modifier.Modify(i % 2 ? *asset : *copy);
        EXPECT_EQ(copy->health, static_cast<uint64_t>(10 + i));
    }
    EXPECT_EQ(FieldsText::Of(*asset), original);
    EXPECT_EQ(FieldsText::Of(*StandardEnemy()), original);
}

TEST_F(CombatTest, AModifierIsReadFromTheDataOfItsHolder) {
    const nlohmann::json json = {{"active", true},
                                 {"health", {{"bigIntegerString", "12k"}, {"active", true}, {"value", 3}}},
                                 {"airAccuaracyMultiplier", {{"active", true}, {"value", 0.6}}},
                                 {"damageMultiplier", {{"active", false}, {"value", 9}}}};
    AIModifyInfo modifier;
    engine::ReadJsonValue(json, modifier, engine::JsonContext{"offer.json", "enemyModifier"});
    auto asset = StandardEnemy();
    auto copy = modifier.Modify(*asset);
    EXPECT_EQ(copy->health, 12000u);
    EXPECT_FLOAT_EQ(copy->airAccuracy, 0.6f);
    EXPECT_EQ(copy->damageMultiplier, asset->damageMultiplier);
}

}  // namespace
}  // namespace combattest
