/*
 * Checks from a table that separators, control characters and a dot followed by another dot each
 * become '_', while spaces, single dots and UTF-8 letters stay and an empty name stays empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Files.h"

namespace {

TEST(FilesSafeNamePart, LeavesOrdinaryNamesAndDefusesPaths) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Ada Lovelace", "Ada Lovelace"},
        {"Zo\xc3\xab.K_99 (2)", "Zo\xc3\xab.K_99 (2)"},
        {"", ""},
        {"..", "_."},
        {"...", "__."},
        {"../../etc/passwd", "_.__._etc_passwd"},
        {"a\\b", "a_b"},
        {std::string("nul\0tab\tdel\x7f", 12), "nul_tab_del_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Files::SafeNamePart(c.in), c.out) << c.in;
}

}  // namespace
