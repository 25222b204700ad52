/*
 * Checks the reader and writer of the .NET binary object format (NRBF) against each other and
 * against reference streams. Types describe themselves through a Fields method that names each
 * member, and Serialize and Deserialize work from that. Output is compared byte for byte, while
 * input is also tried in forms the writer does not produce. Malformed streams are made by patching
 * a few bytes of a good one, and each must end in an NrbfError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Files.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfRecordReader.h"
#include "platform/nrbf/NrbfRecordWriter.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/SampleRecords.h"

namespace {

using engine::nrbf::Deserialize;
using engine::nrbf::NrbfError;
using engine::nrbf::Serialize;
using nrbftest::Bytes;
using nrbftest::Hex;
using nrbftest::Patched;
using nrbftest::Read;
using nrbftest::Reference;

// Every field kind, with the values that stress each one.
struct RoundTrip {
    static constexpr std::string_view TypeName = "Tuskvale.Tests.RoundTrip";
    static constexpr std::string_view BinaryArrays[] = {"codes"};
    std::string empty;
    // Holds UTF-8 sequences of two, three and four bytes.
    std::string accents = "\xc3\xa9t\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x98\x80";
    int8_t tiny = -5;
    uint16_t wide = 65535;
    float f = -3.25e-8f;
    double d = -1e300;
    engine::DateTime utc = samples::SampleTime();
    engine::DateTime local{638000000000000000LL, engine::DateTimeKind::Local};
    engine::DateTime unspecified{engine::DateTime::kMaxTicks, engine::DateTimeKind::Unspecified};
    engine::TimeSpan span{-36000000000LL};
    samples::Pair position{3, -7};
    std::shared_ptr<samples::Entry> first = samples::MakeEntry("spawn", 2);
    // Members are initialized in the order they are declared, so first has to stand above this one
    // and entries, which both share its object.
    std::shared_ptr<samples::Entry> same = first;
    std::shared_ptr<samples::Entry> none;
    std::vector<std::shared_ptr<samples::Entry>> entries = {nullptr, first, samples::MakeEntry("", 0)};
    std::vector<std::optional<std::string>> sparse = std::vector<std::optional<std::string>>(300);
    std::vector<uint8_t> codes = {0, 255, 7};
    std::vector<samples::Pair> five = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    std::vector<double> doubles = {0.1, -0.0};
    std::vector<bool> flags = {true, false, true};
    std::vector<engine::DateTime> times = {samples::SampleTime()};
    template <class V>
    void Fields(V& v) {
        // Each call pairs the member's name in the stream with its field. One list serves both
        // reading and writing, so the two cannot drift apart.
        v("empty", empty);
        v("accents", accents);
        v("tiny", tiny);
        v("wide", wide);
        v("f", f);
        v("d", d);
        v("utc", utc);
        v("local", local);
        v("unspecified", unspecified);
        v("span", span);
        v("position", position);
        v("first", first);
        v("same", same);
        v("none", none);
        v("entries", entries);
        v("sparse", sparse);
        v("codes", codes);
        v("five", five);
        v("doubles", doubles);
        v("flags", flags);
        v("times", times);
    }
};

TEST(NrbfCodec, RoundTripsEveryFieldKind) {
    RoundTrip written;
    // Leaves a run of 297 nulls, slots 2 to 298, which is too long for the record form that counts
    // in one byte.
    written.sparse[1] = "one";
    written.sparse[299] = "last";
    const std::string bytes = Serialize(written, "Tuskvale");
    const auto read = Read<RoundTrip>(bytes);
    // Writing the result again covers every field at once, including those not compared one by one
    // below.
    EXPECT_EQ(Serialize(read, "Tuskvale"), bytes);
    EXPECT_EQ(read.accents, written.accents);
    EXPECT_EQ(read.f, written.f);
    EXPECT_EQ(read.d, written.d);
    EXPECT_EQ(read.local, written.local);
    EXPECT_EQ(read.unspecified, written.unspecified);
    EXPECT_EQ(read.span, written.span);
    EXPECT_EQ(read.position.index, -7);
    EXPECT_EQ(read.sparse, written.sparse);
    EXPECT_EQ(read.flags, written.flags);
    // -0.0 equals 0.0, so an ordinary comparison would miss a lost sign.
    EXPECT_TRUE(std::signbit(read.doubles[1]));
    // One object in the stream stays one object.
    ASSERT_TRUE(read.first);
    // Compares pointers, not contents: equal copies would not do.
    EXPECT_EQ(read.first, read.same);
    EXPECT_EQ(read.first, read.entries[1]);
    EXPECT_EQ(read.first->command, "spawn");
    EXPECT_FALSE(read.none);
    EXPECT_FALSE(read.entries[0]);
}

TEST(NrbfWriter, WritesWhatTheDotNetFormatterWrites) {
    samples::Small oneItem;
    oneItem.unlocked.push_back("default_revolver");
    // Compared as hex so that a mismatch prints legibly.
    EXPECT_EQ(Hex(Serialize(samples::Everything{}, "gen")), Hex(Reference("everything")));
    EXPECT_EQ(Hex(Serialize(samples::Small{}, "gen")), Hex(Reference("small-empty-list")));
    EXPECT_EQ(Hex(Serialize(oneItem, "gen")), Hex(Reference("small-one-item")));
}

TEST(NrbfReader, ReadsTheReferenceStreams) {
    const auto everything = Read<samples::Everything>(Reference("everything"));
    EXPECT_EQ(everything.text, "na\xc3\xafve \"q\"");
    EXPECT_EQ(everything.again, everything.text);
    EXPECT_FALSE(everything.nothing.has_value());
    EXPECT_FLOAT_EQ(everything.f, 0.1f);
    // Beyond the largest signed 64-bit value, so it comes back right only if read as unsigned.
    EXPECT_EQ(everything.ul, 18000000000000000000ULL);
    ASSERT_EQ(everything.entries.size(), 2u);
    EXPECT_EQ(everything.entries[1]->command, "clear");
    EXPECT_EQ(everything.lastModifiedTime, samples::SampleTime());
    EXPECT_EQ(everything.lastModifiedTime.Kind(), engine::DateTimeKind::Utc);
    // Written again, every field read comes out as it went in.
    EXPECT_EQ(Hex(Serialize(everything, "gen")), Hex(Reference("everything")));

    EXPECT_TRUE(Read<samples::Small>(Reference("small-empty-list")).unlocked.empty());
    EXPECT_EQ(Read<samples::Small>(Reference("small-one-item")).unlocked,
              std::vector<std::string>{"default_revolver"});
}

// What the writer never writes but a conforming writer may: a string before the root, another library
// id, an assembly-less list element name, a string array as a general array, a string shared by two
// members, a long run of nulls, a local date, and bytes after the end.
TEST(NrbfReader, ReadsOtherConformingForms) {
    // The leading 3C is the length, 60 characters. The text is needed twice: as the member's type
    // and as the name of the list's class.
    const std::string list =
        "3C 53 79 73 74 65 6D 2E 43 6F 6C 6C 65 63 74 69 6F 6E 73 2E 47 65 6E 65 72 69 63 2E"
        " 4C 69 73 74 60 31 5B 5B 53 79 73 74 65 6D 2E 53 74 72 69 6E 67 2C 20 6D 73 63 6F"
        " 72 6C 69 62 5D 5D";  // "System.Collections.Generic.List`1[[System.String, mscorlib]]"
    // Numbers are little-endian. The array has 302 slots (2E 01): the string "a", a reference to
    // string 5, then a run of 300 nulls (2C 01). The date's top two bits hold its kind, so eight
    // bytes ending in 80 are zero ticks of local time. Three bytes follow the end record 0B.
    const std::string stream = Bytes(
        "00 01000000 FFFFFFFF 01000000 00000000"                                          // header, root 1
        " 0C 07000000 03 6C 69 62"                                                        // library 7 "lib"
        " 06 05000000 05 68 65 6C 6C 6F"                                                  // string 5 "hello"
        " 05 01000000 12 53 61 6D 70 6C 65 2E 53 61 76 65 73 2E 53 6D 61 6C 6C 04000000"  // Sample.Saves.Small
        " 08 75 6E 6C 6F 63 6B 65 64"                                                     // unlocked
        " 11 63 75 72 72 65 6E 74 57 6F 72 6C 64 49 6E 64 65 78"                          // currentWorldIndex
        " 10 6C 61 73 74 4D 6F 64 69 66 69 65 64 54 69 6D 65"                             // lastModifiedTime
        " 06 73 61 76 65 49 64"                                                           // saveId
        " 03 00 00 01 " +
        list +
        " 08 0D 07000000"
        " 09 04000000 2A000000 00 00 00 00 00 00 00 80 09 05000000"  // ref list, 42, local zero date, ref
                                                                     // "hello"
        " 04 04000000 " +
        list +
        " 03000000 06 5F 69 74 65 6D 73 05 5F 73 69 7A 65 08 5F 76 65 72 73 69 6F 6E"
        " 06 00 00 08 08 09 06000000 02000000 09000000"
        " 07 06000000 00 01000000 2E010000 01"  // a string array of 302 slots
        " 06 08000000 01 61 09 05000000 0E 2C010000"
        " 0B 00 00 00");
    const auto small = Read<samples::Small>(stream);
    EXPECT_EQ(small.currentWorldIndex, 42);
    // The list's own size is 2, so the 300 null slots behind its items are spare capacity and not
    // elements.
    EXPECT_EQ(small.unlocked, (std::vector<std::string>{"a", "hello"}));
    EXPECT_EQ(small.saveId, "hello");
    EXPECT_EQ(small.lastModifiedTime, engine::DateTime(0, engine::DateTimeKind::Local));
}

TEST(NrbfReader, RefusesAStreamOfAnotherClass) {
    samples::Everything everything;
    samples::Small small;
    EXPECT_THROW(Deserialize(Reference("small-one-item"), everything), NrbfError);
    EXPECT_THROW(Deserialize(Reference("everything"), small), NrbfError);
    // Same class name, one member renamed.
    const std::string renamed =
        Patched(Reference("small-one-item"), "08 75 6E 6C 6F 63 6B 65 64", "08 75 6E 6C 6F 63 6B 65 65");
    // "unlocked" became "unlockee": the length is unchanged, so the stream is still well formed
    // and only the name can give it away.
    EXPECT_THROW(Deserialize(renamed, small), NrbfError);
    // Same names, a member of another type (Int64 for Int32).
    const std::string retyped = Patched(Reference("small-one-item"), "00 03 01 00 08", "00 03 01 00 09");
    EXPECT_THROW(Deserialize(retyped, small), NrbfError);
}

TEST(NrbfReader, FailsCleanlyOnMalformedStreams) {
    const std::string good = Reference("small-one-item");
    samples::Small small;
    // Tries each proper prefix, from the empty string to the stream without its final byte.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_THROW(Deserialize(good.substr(0, n), small), NrbfError) << "cut at " << n;
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The good stream holds an array of four slots, filled by one string and a run of three nulls,
    // so a run of 4 goes one past its end. Likewise a list size of 5 exceeds the four slots, id 3
    // already belongs to the list, and 63 (99) is the id of nothing. A length of FF FF FF FF 0F
    // decodes to 32 set bits.
    const Case cases[] = {
        {"a reference to no object", Patched(good, "09 03 00 00 00", "09 63 00 00 00")},
        {"an id given twice", Patched(good, "06 04 00 00 00", "06 03 00 00 00")},
        {"a run of nulls past the array's end", Patched(good, "0D 03 0B", "0D 04 0B")},
        {"a null where a string must be",
         Patched(good, "06 06 00 00 00 10 64 65 66 61 75 6C 74 5F 72 65 76 6F 6C 76 65 72 0D 03", "0D 04")},
        {"a list longer than its items",
         Patched(good, "09 05 00 00 00 01 00 00 00", "09 05 00 00 00 05 00 00 00")},
        {"invalid UTF-8", Patched(good, "64 65 66 61 75 6C 74", "64 65 66 61 75 6C FF")},
        {"a string length over 31 bits", Patched(good, "10 64 65 66", "FF FF FF FF 0F")},
        {"a root that is a string", Patched(good, "00 01 00 00 00", "00 04 00 00 00")},
        {"a class id that is no class", Patched(good, "04 03 00 00 00 7F", "01 03 00 00 00 63 00 00 00")},
        {"an unknown record", Patched(good, "0D 03 0B", "15 03 0B")},
        {"no message end", good.substr(0, good.size() - 1) + std::string(8, '\0')},
        {"a huge run of nulls", Patched(good, "11 05 00 00 00 04 00 00 00", "11 05 00 00 00 FF FF FF 7F")},
    };
    for (const Case& c : cases) {
        // The same target is reused after each failure; only the exception is checked, not what
        // the object holds afterwards.
        EXPECT_THROW(Deserialize(c.bytes, small), NrbfError) << c.what;
    }
}

// A chain of objects each holding the next inline, deeper than the reader follows: refused, not a crash.
TEST(NrbfReader, RefusesDeepNesting) {
    // The header names object 1 as the root, and library 2 is declared for the class that follows.
    std::string stream = Bytes("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000 01 67");
    stream +=
        Bytes("05 01000000 01 4E 01000000 01 6E 04 01 4E 02000000 02000000");  // class "N" with member n: N
    // Each record reuses the class of object 1 and sits inside the member of the one before, so
    // ids 3 to 999 add 997 levels and none closes before the end.
    for (int id = 3; id < 1000; ++id) {
        stream += Bytes("01");
        // Copies the id as it lies in memory, which matches the format's little-endian order on a
        // little-endian machine with a 4-byte int.
        stream += std::string(reinterpret_cast<const char*>(&id), 4);
        stream += Bytes("01000000");
    }
    // A null fills the innermost member and the end record follows, so the stream is complete and
    // not merely cut short.
    stream += Bytes("0A 0B");
    samples::Small small;
    EXPECT_THROW(Deserialize(stream, small), NrbfError);
}

}  // namespace
