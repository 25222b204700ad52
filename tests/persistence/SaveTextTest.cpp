/*
 * Pins down the exact text of saves, character by character, and what the reader accepts or
 * refuses. Whole documents are compared with a fixed example, and single values go through Holder,
 * a record with one member, so that TextOf and ValueOf can look at the value's text alone. Tables
 * of rows then cover numbers, texts and malformed documents, where a refusal must be a
 * SaveFormatError whose message holds the expected words.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "persistence/BigJSONBase.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/RecordTest.h"
#include "persistence/SaveFormatError.h"
#include "persistence/SaveKeys.h"

namespace {

using namespace testrecords;
using Utilities::Saves::BigJSONBase;
using Utilities::Saves::JSONStringSerializer;
using Utilities::Saves::SaveFormatError;

using SaveText = RecordTest;

// The record's time ends in .1234567 and the document's in .2345678, so a mix-up of the two
// envelopes would show.
const std::string kExample =
    R"({"DB":{"game_info":{"dataHasBeenRecovered":true,"saveId":"Vq3_kT9-xZa",)"
    R"("lastModifiedTime":"2024-03-05T17:04:09.1234567Z","$version":"game_info_saver_1",)"
    R"("$type":"GameInfoSaver+SaveData_v1"}},"saveId":"b7Lr_0QmN2e",)"
    R"("lastModifiedTime":"2024-03-05T17:04:09.2345678Z","$version":"savefile_v1"})";

TEST_F(SaveText, TheStoredExampleDocumentIsWrittenAndReadToTheByte) {
    engine::DateTime::SetClockForTests([] { return At(1234567); });
    BigJSONBase document;
    auto info = std::make_shared<GameInfoRecord>();
    info->dataHasBeenRecovered = true;
    document.Write(SaveKeys::GameInfo, info);  // stamps the record with the clock
    // Set after Write, which gives the record a new id and would replace one set earlier. The
    // record's time is left as Write stamped it.
    info->saveId = "Vq3_kT9-xZa";
    document.saveId = "b7Lr_0QmN2e";
    document.lastModifiedTime = At(2345678);
    EXPECT_EQ(JSONStringSerializer::Serialize(document), kExample);

    auto read = JSONStringSerializer::Deserialize<BigJSONBase>(kExample);
    auto record = read->Read<GameInfoRecord>("game_info");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->dataHasBeenRecovered);
    EXPECT_EQ(record->lastModifiedTime, At(1234567));
    EXPECT_EQ(record->lastModifiedTime.Kind(), engine::DateTimeKind::Utc);
    // Reading and writing again must not stamp anything: ids and times come out as they were read.
    EXPECT_EQ(JSONStringSerializer::Serialize(*read), kExample);
}

TEST_F(SaveText, AnEmptyDocumentHasItsEnvelopeAndVersionOnly) {
    BigJSONBase document;
    document.saveId = "b7Lr_0QmN2e";
    document.lastModifiedTime = At(0);
    EXPECT_EQ(JSONStringSerializer::Serialize(document),
              R"({"DB":{},"saveId":"b7Lr_0QmN2e","lastModifiedTime":"2024-03-05T17:04:09.0000000Z",)"
              R"("$version":"savefile_v1"})");
}

// One stored member of type T.
template <class T>
struct Holder {
    // Value-initialised, so a number starts at zero before the reader fills it.
    T v{};
    template <class V>
    void Fields(V& visitor) {
        visitor("v", v);
    }
};

template <class T>
std::string TextOf(const T& value) {
    // Five characters stand before the value and one behind it. For 0.1 the whole text is
    // {"v":0.1}, nine characters long, and taking 9 - 6 = 3 of them from position 5 gives 0.1.
    // This works because Holder adds no envelope or version of its own.
    const std::string text = JSONStringSerializer::Serialize(Holder<T>{value});
    return text.substr(5, text.size() - 6);  // inside {"v": ... }
}

template <class T>
T ValueOf(const std::string& text) {
    return JSONStringSerializer::Deserialize<Holder<T>>("{\"v\":" + text + "}")->v;
}

// Plain equality is not enough for floating point: NaN differs from itself, and -0.0 equals 0.0,
// so a lost sign would go unnoticed.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    } else {
        return a == b;
    }
}

TEST_F(SaveText, TextsAndNumbersFollowTheStoredForms) {
    using Value = std::variant<float, double, int64_t, uint64_t, std::string>;
    struct Row {
        // The alternative held also selects the type that is written and read, so 1e-5f and 1e-5
        // test the float and the double form separately.
        Value value;
        std::string text;
        bool readsBack;  // false where the stored form keeps fewer digits than the value has
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {0.1f, "0.1", true},
        {16777216.0f, "16777216.0", true},
        {1e20f, "1E+20", true},
        {3.4028235e38f, "3.4028235E+38", true},
        {1e-5f, "1E-05", true},
        {-0.0f, "-0.0", true},
        {2.0, "2.0", true},
        {-1.5, "-1.5", true},
        {0.0001, "0.0001", true},
        {1e-5, "1E-05", true},
        {1.5e-7, "1.5E-07", true},
        {1e14, "100000000000000.0", true},
        {1e15, "1E+15", true},
        {1e100, "1E+100", true},
        {123456789012345680.0, "1.23456789012346E+17", false},
        {0.1 + 0.2, "0.3", false},
        {std::nan(""), "NaN", true},
        {-inf, "-Infinity", true},
        {int64_t{-9223372036854775807 - 1}, "-9223372036854775808", true},
        {uint64_t{18446744073709551615u}, "18446744073709551615", true},
        {std::string("naïve"), R"("na\u00efve")", true},
        {std::string("😀"), R"("\ud83d\ude00")", true},
        {std::string("say \"hi\" \\ bye"), R"("say \"hi\" \\ bye")", true},
        {std::string("\a\b\f\n\r\t", 6) + std::string(1, '\0'), R"("\a\b\f\n\r\t\0")", true},
        {std::string("\x01\x0b\x1f\x7f/"), "\"\x01\x0b\x1f\x7f/\"", true},
        {std::string("bad \xff byte"), R"("bad \ufffd byte")", false},
    };
    for (const Row& row : rows) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The written text is compared in every row, also where reading it back would give
                // another value.
                EXPECT_EQ(TextOf(value), row.text);
                if (row.readsBack) {
                    EXPECT_TRUE(Same(ValueOf<T>(row.text), value)) << row.text;
                }
            },
            row.value);
    }
}

TEST_F(SaveText, ReadingAcceptsOtherSpellingsOfTheSameValues) {
    // Whole numbers may come with a fraction or an exponent as long as the value itself is whole;
    // 1.5 is refused in the table of the next test.
    EXPECT_EQ(ValueOf<int32_t>("3.0"), 3);
    EXPECT_EQ(ValueOf<int64_t>("1E+18"), 1000000000000000000);
    EXPECT_EQ(ValueOf<double>("7"), 7.0);
    // Far below the smallest float, so it reads as zero and does not fail.
    EXPECT_EQ(ValueOf<float>("1e-60"), 0.0f);
    // Upper-case hex digits and an escaped slash are accepted, though the writer uses neither.
    EXPECT_EQ(ValueOf<std::string>(R"("\u00E9\/")"), "é/");
    // The first half of a pair without its second becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(ValueOf<std::string>(R"("\ud83d")"), "\xEF\xBF\xBD");  // a lone surrogate
    EXPECT_EQ(ValueOf<std::string>("null"), "");
    // 18:04:09.5 at one hour ahead is 17:04:09.5 in UTC. At counts in units of the seventh
    // decimal, so half a second is 5000000.
    EXPECT_EQ(ValueOf<engine::DateTime>(R"("2024-03-05T18:04:09.5+01:00")"), At(5000000));
}

// Each text either loads as a document or fails with a message holding `error`.
TEST_F(SaveText, TheReaderIsStrictAboutWhatItAccepts) {
    // Added to rows so that the entry is read as a GameInfoRecord and its fields are really
    // checked.
    const std::string info = R"("$type":"GameInfoSaver+SaveData_v1")";
    struct Row {
        std::string text;
        std::string error;  // empty: the text loads
    };
    // A byte order mark, extra white space and unknown members are accepted, and a record's own
    // "$version" is not compared, but the document's must match if present. Field errors name the
    // path to the value, such as DB.game_info.dataHasBeenRecovered. Unknown members must still be
    // well formed: in "n":01 the number ends after the 0, so the 1 stands where a comma or brace
    // is due. 3000000000 is over the int32_t limit of 2147483647. The last two rows exceed the
    // limits on depth and length.
    const Row rows[] = {
        {"\xEF\xBB\xBF {\n\t\"DB\" : { } ,\r\n \"saveId\":\"x\" }\n", ""},
        {R"({"DB":{}})", ""},  // "$version" may be absent
        {R"({"DB":{},"$version":"savefile_v1","future":[1,{"a":null}]})", ""},
        {R"({"DB":{"game_info":{"dataHasBeenRecovered":true,"$version":"whatever",)" + info + "}}}", ""},
        {R"({"DB":{"x":null}})", ""},
        {R"({"DB":{},"$version":"savefile_v2"})", "the version is not \"savefile_v1\""},
        {R"({"DB":{},"$version":1})", "the version is not"},
        {R"({"DB":{"a":{"$type":"Nope.Record"}}})", "DB.a: unknown record class \"Nope.Record\""},
        {R"({"DB":{"a":{"$type":"SerializableBigInteger"}}})", "unknown record class"},
        {R"({"DB":{"a":{"$type":"Utilities.Saves.BigJSONBase"}}})", "unknown record class"},
        {R"({"DB":{"a":{"$type":7}}})", "expected the class name as a text"},
        {R"({"DB":{"game_info":{"dataHasBeenRecovered":1,)" + info + "}}}",
         "DB.game_info.dataHasBeenRecovered: expected true or false"},
        {R"({"DB":{"game_info":{"lastModifiedTime":"2024-13-01T00:00:00Z",)" + info + "}}}",
         "expected a date and time"},
        {R"({"DB":{"o":{"count":3000000000,"$type":"Tests.OtherRecord"}}})", "out of range"},
        {R"({"DB":{"o":{"count":1.5,"$type":"Tests.OtherRecord"}}})", "expected a whole number"},
        {R"({"DB":[]})", "DB: expected an object"},
        {R"({"DB":{"k":{"money":[1,{"a":2}],"$type":"Tests.AllKindsRecord"}}})",
         "DB.k.money: expected an object"},
        {R"({"DB":{},"saveId":5})", "saveId: expected a text"},
        {"null", "expected an object"},
        {"", "the text ends early"},
        {R"({"DB":{)", "the text ends early"},
        {R"({"DB":{}} x)", "unexpected text after the end"},
        {R"({"DB":{},"DB":{}})", "appears twice"},
        {R"({"DB":{},"saveId":"\q"})", "unknown escape"},
        {R"({"DB":{},"saveId":"\u12"})", "malformed \\u escape"},
        {R"({"DB":{},"n":01})", "expected ',' or '}'"},
        {R"({"DB":{},"n":1.})", "malformed number"},
        {R"({"DB":{},"n":tru})", "unexpected word"},
        {R"({"DB":{"a":{"$ref":"1"}}})", "names no object read before it"},
        {"{\"DB\":" + std::string(100, '[') + std::string(100, ']') + "}", "nested too deeply"},
        {"{\"DB\":{},\"s\":\"" + std::string(9u << 20, 'a') + "\"}", "longer than a save may be"},
    };
    for (const Row& row : rows) {
        // One row holds over nine million characters, so failure messages show only the start.
        const std::string shown = row.text.substr(0, 80);
        // Handled apart, since searching a message for an empty text would always succeed.
        if (row.error.empty()) {
            EXPECT_NO_THROW(JSONStringSerializer::Deserialize<BigJSONBase>(row.text)) << shown;
            continue;
        }
        try {
            JSONStringSerializer::Deserialize<BigJSONBase>(row.text);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "loaded: " << shown;
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(row.error), std::string::npos) << e.what() << "\n" << shown;
        }
    }
}

TEST_F(SaveText, ARecordWithoutItsClassNameIsABareEnvelopeThatReadsAsNothing) {
    const auto document = JSONStringSerializer::Deserialize<BigJSONBase>(
        R"({"DB":{"game_info":{"dataHasBeenRecovered":true,"saveId":"abc"},)"
        R"("o":{"count":2,"$type":"Tests.OtherRecord"}}})");
    ASSERT_TRUE(document->GetValue("game_info"));
    // The envelope is still read without a class name, so the entry keeps its id, but the typed
    // Read below gives null.
    EXPECT_EQ(document->GetValue("game_info")->saveId, "abc");
    EXPECT_FALSE(document->Read<GameInfoRecord>("game_info"));
    EXPECT_FALSE(document->Read<GameInfoRecord>("o"));  // a record of another class
    EXPECT_FALSE(document->Read<GameInfoRecord>("missing"));
    // The entry without a class does not stop its neighbour from loading in full.
    ASSERT_TRUE(document->Read<OtherRecord>("o"));
    EXPECT_EQ(document->Read<OtherRecord>("o")->count, 2);
}

}  // namespace
