/*
 * Checks how whole records become JSON text and how that text becomes records again. Most tests
 * build records by hand, pass them through JSONStringSerializer and compare the text or the
 * objects read back. The others look at what a record gets when it is constructed or written into
 * a BigJSONBase: its id, its time stamp and its place among the keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/BigJSONBase.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/RecordTest.h"
#include "persistence/SaveFormatError.h"

namespace {

using namespace testrecords;
using Utilities::Saves::BigJSONBase;
using Utilities::Saves::JSONStringSerializer;
using Utilities::Saves::SaveFormatError;

using SaveRecords = RecordTest;

TEST_F(SaveRecords, EveryFieldKindHasItsStoredFormAndReadsBack) {
    auto record = std::make_shared<AllKindsRecord>();
    record->health = 250;
    record->small = -3;
    record->tier = Tier::Gold;
    record->scale = 0.75f;
    record->ratio = 2.5;
    record->name = "Kit";
    record->seen = At(1234567);
    record->flags = {true, false};
    record->bounties = {{1, 2}};
    // The keys go in out of sorted order here and in byLevel, so the expected text shows that
    // insertion order is kept.
    record->counts.Set("b", 2);
    record->counts.Set("a", 1);
    record->byLevel.Set(7, "seven");
    record->byLevel.Set(1, "one");
    auto inner = std::make_shared<OtherRecord>();
    inner->count = 4;
    // Each record gets a fresh id when constructed, so ids and times are set by hand to make the
    // whole text predictable.
    inner->saveId = "in";
    inner->lastModifiedTime = At(0);
    record->inner = inner;
    record->saveId = "id";
    record->lastModifiedTime = At(0);
    const std::string time0 = R"("2024-03-05T17:04:09.0000000Z")";
    // A map with text keys is stored as an object, but one with number keys becomes a list of Key
    // and Value pairs. The nested record names its class in "$type", while the outermost record
    // has only its "$version". Unset members are written as null and not left out.
    const std::string expected =
        R"({"health":250,"small":-3,"tier":3,"scale":0.75,"ratio":2.5,"name":"Kit","nickname":null,)"
        R"("seen":"2024-03-05T17:04:09.1234567Z","flags":[true,false],"bounties":[{"world":1,"index":2}],)"
        R"("counts":{"b":2,"a":1},"byLevel":[{"Key":7,"Value":"seven"},{"Key":1,"Value":"one"}],)"
        R"("money":{"AmountStr":null},"inner":{"count":4,"saveId":"in","lastModifiedTime":)" +
        time0 + R"(,"$type":"Tests.OtherRecord"},"extra":null,"saveId":"id","lastModifiedTime":)" + time0 +
        R"(,"$version":"all_kinds_1"})";
    const std::string text = JSONStringSerializer::Serialize(*record);
    EXPECT_EQ(text, expected);

    const auto read = JSONStringSerializer::Deserialize<AllKindsRecord>(text);
    // Writing the result again covers every stored field, including those not compared one by one
    // below.
    EXPECT_EQ(JSONStringSerializer::Serialize(*read), expected);
    EXPECT_EQ(read->tier, Tier::Gold);
    EXPECT_EQ(read->byLevel.begin()->first, 7);
    EXPECT_FALSE(read->nickname);
    EXPECT_FALSE(read->money.AmountText());
    // The cast succeeds only if the reader built the class named by "$type" and not just the base
    // record.
    ASSERT_TRUE(std::dynamic_pointer_cast<OtherRecord>(read->inner));
    EXPECT_EQ(std::dynamic_pointer_cast<OtherRecord>(read->inner)->count, 4);
}

TEST_F(SaveRecords, ARecordUnderTwoKeysIsStoredOnceAndReadBackAsOneObject) {
    BigJSONBase document;
    auto shared = std::make_shared<OtherRecord>();
    document.DB.Set("a", shared);
    document.DB.Set("b", shared);
    const std::string text = JSONStringSerializer::Serialize(document);
    // The first appearance holds the contents and an "$id"; the second is only a "$ref" to that
    // number, so the reader must meet the "$id" first.
    EXPECT_NE(text.find(R"("a":{"$id":"1","count":0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("b":{"$ref":"1"})"), std::string::npos) << text;

    const auto read = JSONStringSerializer::Deserialize<BigJSONBase>(text);
    ASSERT_TRUE(read->Read<OtherRecord>("a"));
    // This compares pointers, so two separate objects with equal contents would fail.
    EXPECT_EQ(read->GetValue("a"), read->GetValue("b"));
    EXPECT_EQ(JSONStringSerializer::Serialize(*read), text);
}

TEST_F(SaveRecords, WhatTheReaderWouldRefuseIsNotWritten) {
    // It has the envelope of a save record but is never registered, so no class name could lead a
    // reader back to it.
    struct Unregistered : SaveDataBase {};
    BigJSONBase document;
    document.DB.Set("u", std::make_shared<Unregistered>());
    EXPECT_THROW(JSONStringSerializer::Serialize(document), SaveFormatError);

    auto looped = std::make_shared<AllKindsRecord>();
    // The record now contains itself, which would have no end if it were written out in full.
    looped->inner = looped;
    EXPECT_THROW(JSONStringSerializer::Serialize(*looped), SaveFormatError);
    // Breaks the cycle of shared pointers, without which the record would never be freed.
    looped->inner.reset();
}

TEST_F(SaveRecords, WritingAKeyAgainKeepsItsPlaceAndStampsTheNewRecord) {
    engine::DateTime now = At(0);
    // The clock reads the local variable by reference, so assigning to it later moves the time for
    // the second write to "a".
    engine::DateTime::SetClockForTests([&] { return now; });
    BigJSONBase document;
    document.Write("a", std::make_shared<OtherRecord>());
    document.Write("b", std::make_shared<GameInfoRecord>());
    now = At(5);
    auto replacement = std::make_shared<OtherRecord>();
    // Kept before the write, because writing gives the record a new id.
    const std::string constructedId = replacement->saveId;
    document.Write("a", replacement);

    std::vector<std::string> keys;
    for (const auto& [key, value] : document.DB)
        keys.push_back(key);
    // "a" stays first although its record was replaced last; a removal followed by an insertion
    // would give "b", "a".
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(document.GetValue("a"), replacement);
    EXPECT_EQ(replacement->lastModifiedTime, At(5));
    EXPECT_NE(replacement->saveId, constructedId);
}

TEST_F(SaveRecords, IdsAreElevenCharactersOfTheIdAlphabet) {
    const SaveDataBase a;
    const SaveDataBase b;
    EXPECT_NE(a.saveId, b.saveId);
    // Ids from the constructor and from a direct call must have the same form.
    for (const std::string& id : {a.saveId, b.saveId, SaveDataBase::NewSaveId()}) {
        EXPECT_EQ(id.size(), 11u);
        EXPECT_EQ(id.find_first_not_of(SaveDataBase::IdAlphabet), std::string::npos) << id;
    }
}

}  // namespace
