/*
 * Checks two text helpers with fixed examples: a search that decides whether a term occurs in a
 * text, and the reduction of a text to plain ASCII.
 */
#include <gtest/gtest.h>

#include "app/ComponentExtensions.h"

namespace {

TEST(SearchCompare, IgnoresCaseAccentsAndTheSearchsSurroundingBlanks) {
    struct Case {
        const char* text;
        const char* search;
        bool found;
    };
    // A search made only of blanks, no-break and ideographic spaces included, counts as empty and
    // is found. An invalid byte in the text does not stop a match after it.
    const Case cases[] = {
        {"Crème Brûlée", "creme", true},
        {"Crème Brûlée", "  BRULEE ", true},
        {"CAFÉ", "café", true},
        {"Ångström", "angs", true},
        {"anything", "", true},
        {"anything", " \t\u00a0\u3000", true},
        {"", "a", false},
        {"pistol", "rifle", false},
        {"pistol", "pistols", false},
        {"the ﬁnal round", "final", true},  // a ligature decomposes to its letters
        {"bad \xff byte", "byte", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComponentExtensions::SearchCompare(c.text, c.search), c.found)
            << c.text << " / " << c.search;
    }
}

TEST(SearchCompare, RemoveAccentsDecomposesAndDropsAllButAscii) {
    EXPECT_EQ(ComponentExtensions::RemoveAccents("Café"), "Cafe");
    EXPECT_EQ(ComponentExtensions::RemoveAccents("Ça"), "Ca");
    EXPECT_EQ(ComponentExtensions::RemoveAccents("x²"), "x2");
    EXPECT_EQ(ComponentExtensions::RemoveAccents("日本 ok"), " ok");
    // The byte \xc3 opens a two-byte sequence that a space cannot complete. Only that byte is
    // dropped, so both spaces remain.
    EXPECT_EQ(ComponentExtensions::RemoveAccents("bad \xc3 tail"), "bad  tail");
    EXPECT_EQ(ComponentExtensions::RemoveAccents(""), "");
}

}  // namespace
