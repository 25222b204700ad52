#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/nrbf/BigIntegerRecord.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfRecordReader.h"
#include "platform/nrbf/NrbfRecordWriter.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/OlderRecords.h"
#include "platform/nrbf/StreamGraph.h"

namespace {

using engine::nrbf::Decimal;
using engine::nrbf::Deserialize;
using engine::nrbf::NrbfError;
using engine::nrbf::Serialize;
using nrbftest::Bytes;
using nrbftest::Hex;
using nrbftest::Patched;
using nrbftest::Read;
using nrbftest::Reference;

using older::NullableFeatures;
using older::PlainFeatures;

// The streams a .NET formatter wrote for the older one-file records read with their values, and the
// same records written again give the same bytes.
TEST(NrbfOlderRecords, ReadAndWriteAsDotNetDoes) {
    const auto small = Read<older::MoneyData>(Reference("older-money-small"));
    EXPECT_EQ(small.amount, 7);
    EXPECT_EQ(small.saveId, "moneySmall1");
    EXPECT_EQ(small.lastModifiedTime, older::StreamTime(1));
    EXPECT_EQ(Hex(Serialize(small, "gen")), Hex(Reference("older-money-small")));

    const auto large = Read<older::MoneyData>(Reference("older-money-large"));
    EXPECT_EQ(large.amount, mpz_class("-98765432109876543210987"));
    EXPECT_EQ(Hex(Serialize(large, "gen")), Hex(Reference("older-money-large")));

    const auto levels = Read<older::LevelsData>(Reference("older-levels"));
    ASSERT_EQ(levels.items.size(), 2u);
    EXPECT_EQ(levels.items[0]->containerId, "skin.default");
    EXPECT_EQ(levels.items[0]->currentLevel, 1);
    EXPECT_EQ(levels.items[1]->containerId, "skin.pirate");
    EXPECT_EQ(levels.items[1]->currentLevel, 0);
    EXPECT_EQ(Hex(Serialize(levels, "gen")), Hex(Reference("older-levels")));

    // A list that was never filled is null in the stream: absent where the field can say so, and
    // written back as the null it was; empty where it cannot.
    const auto nullable = Read<NullableFeatures>(Reference("older-features-null-list"));
    EXPECT_EQ(nullable.features, std::vector<std::string>{"map"});
    EXPECT_FALSE(nullable.tutorials.has_value());
    EXPECT_EQ(Hex(Serialize(nullable, "gen")), Hex(Reference("older-features-null-list")));
    EXPECT_TRUE(Read<PlainFeatures>(Reference("older-features-null-list")).tutorials.empty());
}

// A text member .NET left null reads as empty; an item of a list of texts stays refused when null.
TEST(NrbfOlderRecords, ReadsANullTextMemberAsEmpty) {
    // saveId (string 6 "moneySmall1") replaced by a null.
    const std::string nullId =
        Patched(Reference("older-money-small"), "06 05 00 00 00 0B 6D 6F 6E 65 79 53 6D 61 6C 6C 31", "0A");
    const auto money = Read<older::MoneyData>(nullId);
    EXPECT_EQ(money.saveId, "");
    EXPECT_EQ(money.amount, 7);
}

TEST(NrbfBigInteger, KeepsDotNetsFormAtEveryBoundary) {
    const mpz_class intMin(std::numeric_limits<int32_t>::min());
    const mpz_class intMax(std::numeric_limits<int32_t>::max());
    struct Case {
        mpz_class value;
        bool inSign;  // held in `_sign` alone
        size_t words;
    };
    const Case cases[] = {
        {0, true, 0},
        {-1, true, 0},
        {intMax, true, 0},
        {intMin + 1, true, 0},
        {intMin, false, 1},  // int.MinValue has no positive 32-bit counterpart
        {intMax + 1, false, 1},
        {mpz_class("4294967296"), false, 2},
        {mpz_class("-18446744073709551616"), false, 3},
        {mpz_class("123456789012345678901234567890123456789"), false, 4},
    };
    for (const Case& c : cases) {
        const auto record = engine::nrbf::BigIntegerRecord::From(c.value);
        EXPECT_EQ(!record._bits.has_value(), c.inSign) << c.value.get_str();
        EXPECT_EQ(record._bits ? record._bits->size() : 0u, c.words) << c.value.get_str();
        older::MoneyData money;
        money.amount = c.value;
        EXPECT_EQ(Read<older::MoneyData>(Serialize(money, "gen")).amount, c.value);
    }
}

TEST(NrbfBigInteger, RefusesAmbiguousMagnitudes) {
    const std::string large = Reference("older-money-large");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a sign of 2 beside a magnitude",
         Patched(large, "FF FF FF FF 09 05 00 00 00", "02 00 00 00 09 05 00 00 00")},
        {"a leading zero word", Patched(large, "EA 14 00 00 0B", "00 00 00 00 0B")},
        {"an empty magnitude",
         Patched(large, "0F 05 00 00 00 03 00 00 00 0F EB C5 5F 1E 3F A6 B5 15 EA 14 00 00",
                 "0F 05 00 00 00 00 00 00 00 0F")},
        {"a magnitude longer than the bytes",
         Patched(large, "0F 05 00 00 00 03 00 00 00", "0F 05 00 00 00 00 00 01 00")},
    };
    for (const Case& c : cases) {
        older::MoneyData money;
        EXPECT_THROW(Deserialize(c.bytes, money), NrbfError) << c.what;
    }
}

// Enums, decimals and chars, in a stream made by hand as a .NET formatter writes them: an enum member
// is a structure of the enum's name holding `value__`, a decimal its invariant text, a char its UTF-8.
enum class Kind : int32_t { Plain = 0, Rare = 2 };
constexpr std::string_view NrbfTypeName(Kind) {
    return "Sample.Saves.Kind";
}

struct Shop {
    static constexpr std::string_view TypeName = "Sample.Saves.Shop";
    Kind kind = Kind::Plain;
    Decimal price;
    char16_t grade = u'a';
    template <class V>
    void Fields(V& v) {
        v("kind", kind);
        v("price", price);
        v("grade", grade);
    }
};

std::string Text(std::string_view t) {
    return std::string(1, static_cast<char>(t.size())) + std::string(t);
}

std::string ShopStream(const std::string& kindValue, const std::string& price, const std::string& grade) {
    return Bytes("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000") +
           Text("gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") + Bytes("05 01000000") +
           Text("Sample.Saves.Shop") + Bytes("03000000") + Text("kind") + Text("price") + Text("grade") +
           Bytes("04 00 00") + Text("Sample.Saves.Kind") + Bytes("02000000 05 03 02000000") +
           Bytes("05 FDFFFFFF") + Text("Sample.Saves.Kind") + Bytes("01000000") + Text("value__") +
           Bytes("00 08 02000000") + Bytes(kindValue) + Text(price) + Bytes(grade) + Bytes("0B");
}

TEST(NrbfEnumDecimalChar, ReadAndWriteAsDotNetDoes) {
    const std::string stream = ShopStream("02000000", "-12.50", "C3 A9");
    const auto shop = Read<Shop>(stream);
    EXPECT_EQ(shop.kind, Kind::Rare);
    EXPECT_EQ(shop.price.Text(), "-12.50");
    EXPECT_EQ(shop.grade, u'\u00e9');
    EXPECT_EQ(Hex(Serialize(shop, "gen")), Hex(stream));
    // Any value of the underlying type is an enum value in .NET.
    EXPECT_EQ(static_cast<int32_t>(Read<Shop>(ShopStream("07000000", "0", "61")).kind), 7);
    EXPECT_EQ(Read<Shop>(ShopStream("00000000", "79228162514264337593543950335", "E2 82 AC")).grade,
              u'\u20ac');

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case refused[] = {
        {"a decimal with an exponent", ShopStream("00000000", "1E5", "61")},
        {"a decimal with two points", ShopStream("00000000", "1.2.3", "61")},
        {"a decimal of 2^96", ShopStream("00000000", "79228162514264337593543950336", "61")},
        {"a decimal with 29 places", ShopStream("00000000", "0.00000000000000000000000000001", "61")},
        {"an empty decimal", ShopStream("00000000", "", "61")},
        {"a char past U+FFFF", ShopStream("00000000", "1", "F0 9F 98 80")},
        {"a char that is no UTF-8", ShopStream("00000000", "1", "C3 28")},
    };
    for (const Case& c : refused) {
        Shop out;
        EXPECT_THROW(Deserialize(c.bytes, out), NrbfError) << c.what;
    }
    Shop half;
    half.grade = u'\xd800';
    EXPECT_THROW(Serialize(half, "gen"), NrbfError);
}

// A declared length that the bytes after it cannot hold is refused before room is made for it, even
// under limits generous enough to let the length through.
TEST(NrbfReader, RefusesCountsTheBytesCannotHold) {
    engine::nrbf::StreamGraph::Limits generous;
    generous.maxSlots = size_t{1} << 31;
    const std::string good = Reference("small-one-item");
    for (const char* array : {"10", "11"}) {  // object and string arrays
        const std::string huge =
            Patched(good, "11 05 00 00 00 04 00 00 00", std::string(array) + " 05 00 00 00 F0 FF FF 7F");
        EXPECT_THROW(engine::nrbf::StreamGraph::Parse(huge, generous), NrbfError) << array;
    }
}

}  // namespace
