/*
 * Pins down the text and calendar behaviour of DateTime and the text form of Guid. ISO strings are
 * parsed, written back and compared, and refused input must give an empty result; the calendar
 * checks cross a month and a year boundary.
 */
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Guid.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

TEST(DateTimeTest, IsoTextRoundTrips) {
    // One tick is 100 ns, so 1234567 ticks add 0.1234567 s, the seven fraction digits in the text.
    const DateTime t = DateTime(2024, 3, 5, 17, 4, 9).Add({1234567});
    EXPECT_EQ(t.ToIsoString(), "2024-03-05T17:04:09.1234567Z");
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T17:04:09.1234567Z"), t);
    EXPECT_EQ(t.Ticks(), 638452550491234567LL);  // the stored saves count ticks from year 1

    struct Case {
        const char* text;
        const char* written;  // empty: refused
    };
    // An offset is folded into UTC, so 17:04 at +01:00 is written as 16:04 with a Z; text without
    // a zone is written back without one. Seven fraction digits are the limit, and a dot needs at
    // least one digit.
    const Case cases[] = {
        {"0001-01-01T00:00:00.0000000Z", "0001-01-01T00:00:00.0000000Z"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-02-29T12:00:00Z", "2024-02-29T12:00:00.0000000Z"},
        {"2024-03-05T17:04:09.5+01:00", "2024-03-05T16:04:09.5000000Z"},
        {"2024-03-05T17:04:09", "2024-03-05T17:04:09.0000000"},
        {"2023-02-29T12:00:00Z", ""},
        {"2024-03-05T24:00:00Z", ""},
        {"2024-03-05T17:04:09.12345678Z", ""},
        {"2024-03-05 17:04:09Z", ""},
        {"2024-03-05T17:04:09.Z", ""},
        {"2024-03-05T17:04:09Zjunk", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::ParseIso(c.text);
        if (*c.written) {
            ASSERT_TRUE(parsed) << c.text;
            EXPECT_EQ(parsed->ToIsoString(), c.written) << c.text;
        } else {
            EXPECT_FALSE(parsed) << c.text;
        }
    }
}

TEST(DateTimeTest, CalendarFields) {
    const DateTime t(2026, 12, 26, 5, 34, 19);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 26);
    EXPECT_EQ(t.DayOfWeek(), 6);  // a Saturday
    EXPECT_EQ(t.AddDays(6).Month(), 1);
    EXPECT_EQ(t.AddDays(6).Year(), 2027);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIsoString(), "1970-01-01T00:00:00.0000000Z");
}

TEST(GuidTest, TextRoundTripsAndIsVersion4) {
    const auto g = engine::Guid::NewGuid();
    const std::string text = g.ToString();
    EXPECT_EQ(text.size(), 36u);
    // Index 14 follows 8 digits, a dash, 4 digits and a dash; it holds the version digit.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(engine::Guid::Parse(text), g);
    EXPECT_FALSE(engine::Guid::Parse("not-a-guid"));
    EXPECT_NE(engine::Guid::NewGuid(), g);
}

}  // namespace
