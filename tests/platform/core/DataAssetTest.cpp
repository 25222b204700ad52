/*
 * Loads small JSON assets from a resources folder under the test's data directory and checks the
 * objects, or the error text, that come out. The asset structs list their members through a Fields
 * visitor, and JSON keys are matched to the names given there; references and bases are paths
 * without the extension. The fixture registers the classes, redirects the engine to the test
 * folder and empties the cache before and after a test, so Write followed by Load reads fresh
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "support/EngineTest.h"

using engine::AssetDatabase;
using engine::AssetError;
using engine::AssetRef;
using engine::AssetTypes;
using engine::DataAsset;

namespace {

// Not an asset itself: it is read in place as a nested object, which is why its errors carry a
// dotted name such as 'spread.min'.
struct Range {
    float min = 0, max = 1;
    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

struct TestWeapon : DataAsset {
    std::string id;
    double damage = 1;
    int magazine = 6;
    Range spread;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("damage", damage);
        v("magazine", magazine);
        v("spread", spread);
        // A derived Fields hides the base one, so the base members are visited because of this
        // explicit call.
        DataAsset::Fields(v);
    }
};

struct TestArmoury : DataAsset {
    std::vector<AssetRef<TestWeapon>> weapons;
    // Eight bits wide, so the 300 in the error table exceeds the maximum of 255 and must be
    // refused instead of wrapping to 44.
    uint8_t slots = 2;
    template <class V>
    void Fields(V& v) {
        v("weapons", weapons);
        v("slots", slots);
    }
};

class DataAssets : public testsupport::EngineTest {
protected:
    std::string root;
    void SetUp() override {
        EngineTest::SetUp();
        AssetTypes::Register<TestWeapon>("TestWeapon");
        AssetTypes::Register<TestArmoury>("TestArmoury");
        root = DataDir() + "/resources";
        previous = engine::Application::ResourcesPath();
        engine::Application::SetResourcesPath(root);
        AssetDatabase::ClearCache();
    }
    void TearDown() override {
        AssetDatabase::ClearCache();
        engine::Application::SetResourcesPath(previous);
        EngineTest::TearDown();
    }
    // Takes the same extensionless path that Load takes. The unnamed stream is destroyed at the
    // end of its statement, so the text is flushed and closed before a load reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path + ".json") << text;
    }
    std::string previous;
};

TEST_F(DataAssets, LoadsFieldsAndReferencesKeepingDefaults) {
    Write("Data/W/Pistol", R"({"$type":"TestWeapon","id":"pistol","damage":60,"spread":{"max":4.5}})");
    Write("Data/Armoury", R"({"$type":"TestArmoury","weapons":["Data/W/Pistol"]})");
    auto armoury = AssetDatabase::Load<TestArmoury>("Data/Armoury");
    ASSERT_EQ(armoury->weapons.size(), 1u);
    const TestWeapon& pistol = *armoury->weapons[0];
    EXPECT_EQ(pistol.id, "pistol");
    EXPECT_EQ(pistol.damage, 60.0);
    EXPECT_EQ(pistol.magazine, 6);  // absent: the class's default
    EXPECT_EQ(pistol.spread.min, 0.0f);
    EXPECT_EQ(pistol.spread.max, 4.5f);
    EXPECT_EQ(pistol.Name(), "Pistol");
    EXPECT_EQ(AssetDatabase::Load<TestWeapon>("Data/W/Pistol").get(), &pistol);  // cached, shared

    auto copy = engine::CloneAsset(pistol);
    copy->damage = 1;
    EXPECT_EQ(pistol.damage, 60.0);
    // The armoury also lies under Data, but its class is different, so the count stays at 1.
    EXPECT_EQ(AssetDatabase::LoadAll<TestWeapon>("Data").size(), 1u);
}

// A variant names its base and the fields it changes; nested objects merge field by field, and a base
// may have a base of its own.
TEST_F(DataAssets, AVariantTakesItsBasesFieldsAndChangesItsOwn) {
    Write("Data/W/Gun", R"({"$type":"TestWeapon","id":"gun","damage":60,"spread":{"min":0.5,"max":4}})");
    Write("Data/W/Gun.1", R"({"$base":"Data/W/Gun","id":"gun.1","spread":{"max":3}})");
    Write("Data/W/Gun.2", R"({"$base":"Data/W/Gun.1","id":"gun.2","magazine":9})");
    auto first = AssetDatabase::Load<TestWeapon>("Data/W/Gun.1");
    auto second = AssetDatabase::Load<TestWeapon>("Data/W/Gun.2");
    EXPECT_EQ(first->id, "gun.1");
    EXPECT_EQ(first->damage, 60);
    EXPECT_EQ(first->spread.min, 0.5f);
    EXPECT_EQ(first->spread.max, 3.0f);
    EXPECT_EQ(first->magazine, 6);
    EXPECT_EQ(second->id, "gun.2");
    // Comes from Gun.1, the middle of the chain, where it already replaced Gun's 4.
    EXPECT_EQ(second->spread.max, 3.0f);
    EXPECT_EQ(second->magazine, 9);
    EXPECT_EQ(AssetDatabase::Load<TestWeapon>("Data/W/Gun")->id, "gun") << "the base stays as it is";
    EXPECT_NE(first, AssetDatabase::Load<TestWeapon>("Data/W/Gun"));
}

TEST_F(DataAssets, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Expected texts are matched as substrings of the message. The row whose base is Data/Bad
    // names the very file it is written to, the shortest possible circle.
    const Case cases[] = {
        {R"({"$type":"TestWeapon","damage":"lots"})", "Bad.json: field 'damage': expected a number"},
        {R"({"$type":"TestWeapon","spread":{"min":true}})",
         "Bad.json: field 'spread.min': expected a number"},
        {R"({"$type":"TestArmoury","slots":300})", "Bad.json: field 'slots': the number is out of range"},
        {R"({"$type":"TestArmoury","weapons":["Data/Missing"]})",
         "Bad.json: field 'weapons[0]': the referenced asset"},
        {R"({"$type":"Nothing"})", "Bad.json: field '$type': unknown asset class 'Nothing'"},
        {R"({"damage":1})", "Bad.json: field '$type': missing asset class"},
        {R"({"$type":"TestWeapon",)", "Bad.json: malformed JSON"},
        {R"({"$base":"Data/Missing","id":"x"})", "Bad.json: field '$base': "},
        {R"({"$base":3})", "Bad.json: field '$base': expected the path of an asset"},
        {R"({"$base":"Data/Bad","id":"x"})", "the bases go round in a circle"},
        {R"({"$base":"Data/Base","damage":"lots"})", "Bad.json: field 'damage': expected a number"},
    };
    // The last row needs a base that loads, so that the error arises in the variant's own field
    // and is reported against Bad.json rather than Base.json.
    Write("Data/Base", R"({"$type":"TestWeapon","damage":2})");
    for (const auto& c : cases) {
        // All rows reuse the path Data/Bad; emptying the cache makes the load read the text just
        // written.
        AssetDatabase::ClearCache();
        Write("Data/Bad", c.text);
        try {
            AssetDatabase::LoadAny("Data/Bad");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(AssetDatabase::LoadAny("Data/None"), AssetError);
}

}  // namespace
