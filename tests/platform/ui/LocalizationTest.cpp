/*
 * Checks text lookup, token substitution and language switching, then scans the shipped language
 * tables for tokens written without braces. The localization state is static and shared by all
 * tests, so the fixture resets it on both sides of each one. Labels take part through a component
 * that looks its id up and writes the result into the label beside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/localization/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "support/EngineTest.h"

using engine::Localization;

namespace {

class LocalizationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::Reset();
    }
    void TearDown() override {
        // Resetting here as well keeps added languages and tokens from reaching tests outside this
        // fixture.
        Localization::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LocalizationTest, LooksTextsUpWithFallbacksAndTokens) {
    const auto& languages = Localization::Languages();
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.front(), "English") << "the shipped table is the language at start";
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("dev.ui_demo.options"), "Options");

    // Naming the current language changes its texts at once, without a call to SetLanguage.
    Localization::AddLanguage("English",
                              {{"achievements.gems", "+{ACHIEVEMENT_AMOUNT} gems {HALF} {unknown}"}});
    EXPECT_EQ(Localization::Get("missing.id"), "missing.id");
    // An unknown id comes back as itself unless a fallback is passed; TryGet is the way to tell
    // that a text is missing.
    EXPECT_EQ(Localization::Get("missing.id", "Fallback"), "Fallback");
    EXPECT_FALSE(Localization::TryGet("missing.id"));
    Localization::SetToken("ACHIEVEMENT_AMOUNT", "25");
    // Only names with a value set are replaced; other braces stay as they are.
    EXPECT_EQ(Localization::Get("achievements.gems"), "+25 gems {HALF} {unknown}");
    EXPECT_EQ(*Localization::GetRaw("achievements.gems"), "+{ACHIEVEMENT_AMOUNT} gems {HALF} {unknown}");
    Localization::SetToken("ACHIEVEMENT_AMOUNT", "{HALF}");
    EXPECT_EQ(Localization::Get("achievements.gems", "x"), "+{HALF} gems {HALF} {unknown}")
        << "values are not substituted again";
}

TEST_F(LocalizationTest, SwitchingTheLanguageRefreshesLocalizedLabels) {
    Localization::AddLanguage("English", {{"menu.play", "Play"}});
    Localization::AddLanguage("Deutsch", {{"menu.play", "Spielen"}});
    auto* object = engine::SceneObject::Create("label");
    auto* label = object->AddComponent<engine::Label>();
    auto* localized = object->AddComponent<engine::LocalizedLabel>();
    localized->SetId("menu.play");
    EXPECT_EQ(label->text, "Play");
    std::string announced;
    // Tied to the label, so the listener (which captures this test's locals) goes with it.
    Localization::OnLanguageChanged().Subscribe(*object,
                                                [&](const std::string& language) { announced = language; });
    // The listener and the label are both up to date when the call returns, with no frame in
    // between.
    EXPECT_TRUE(Localization::SetLanguage("Deutsch"));
    EXPECT_EQ(announced, "Deutsch");
    EXPECT_EQ(label->text, "Spielen");
    // An unknown language is refused and the current one stays.
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Deutsch");
    // The fallback is set first so that the refresh done by SetId already finds it.
    localized->fallback = "Go";
    localized->SetId("menu.missing");
    EXPECT_EQ(label->text, "Go");
}

// A token only takes its value written "{NAME}": a bare NAME stays on screen as it stands.
TEST_F(LocalizationTest, EveryTokenInTheShippedTablesIsWrittenInBraces) {
    // Finds capital names that contain an underscore and follow neither a brace nor another name
    // character. "+GEM_COUNT" matches, "{GEM_COUNT}" does not, and excluding name characters also
    // stops a match from starting in the middle of the braced name. A word without an underscore,
    // such as "OK", passes as ordinary text.
    const std::regex bare("(^|[^{A-Z0-9_])([A-Z][A-Z0-9]*_[A-Z0-9_]+)");
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(TUSKVALE_RESOURCES_DIR) / "Localization")) {
        if (file.path().extension() != ".json") continue;
        ++tables;
        std::ifstream in(file.path());
        // A malformed table throws here, and one without "texts" throws below; either way the test
        // fails.
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& [id, text] : table.at("texts").items()) {
            std::smatch match;
            const std::string value = text.get<std::string>();
            EXPECT_FALSE(std::regex_search(value, match, bare))
                << file.path().filename() << " " << id << ": " << match.str(2);
        }
    }
    // Without this count a folder holding no tables would let the test pass unchecked.
    EXPECT_GT(tables, 0);
}

}  // namespace
