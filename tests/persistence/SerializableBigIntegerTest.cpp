/*
 * Checks how an amount of any size travels between a record's stored text and its number. Reading
 * a record keeps its text as it stands, and the text is parsed when the amount is asked for. The
 * tests therefore look at the text and the number separately.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "persistence/JSONStringSerializer.h"
#include "persistence/SerializableBigInteger.h"

namespace {

using Utilities::Saves::JSONStringSerializer;

TEST(SerializableBigIntegerTest, TheStoredTextReadsAsItsAmountOnce) {
    struct Row {
        std::string stored;  // the object as stored
        std::string amount;
        std::string textAfterRead;
    };
    // A missing, null or empty text counts as zero, and its text afterwards is "0".
    const Row rows[] = {
        {R"({})", "0", "0"},
        {R"({"AmountStr":null})", "0", "0"},
        {R"({"AmountStr":""})", "0", "0"},
        {R"({"AmountStr":"-12"})", "-12", "-12"},
        {R"({"AmountStr":" +7"})", "7", " +7"},
        {R"({"AmountStr":"5k"})", "5000", "5k"},
        {R"({"AmountStr":"123456789012345678901234567890"})", "123456789012345678901234567890",
         "123456789012345678901234567890"},
    };
    for (const Row& row : rows) {
        const auto value = JSONStringSerializer::Deserialize<SerializableBigInteger>(row.stored);
        EXPECT_EQ(value->Amount(), mpz_class(row.amount)) << row.stored;
        // The text is asked for after the amount, so it shows that parsing "5k" to 5000 leaves
        // "5k" in place and does not rewrite it as "5000".
        EXPECT_EQ(value->AmountText(), row.textAfterRead) << row.stored;
    }
}

TEST(SerializableBigIntegerTest, WritingTheAmountRewritesTheText) {
    SerializableBigInteger value(mpz_class(5));
    value.SetAmount(1000);
    EXPECT_EQ(value.Amount(), 1000);
    EXPECT_EQ(JSONStringSerializer::Serialize(value), R"({"AmountStr":"1000"})");
    // An object that was never given an amount is written as null, not as "0".
    EXPECT_EQ(JSONStringSerializer::Serialize(SerializableBigInteger()), R"({"AmountStr":null})");
}

TEST(SerializableBigIntegerTest, ATextEndingInADigitMustBeAWholeNumber) {
    for (const char* stored :
         {R"({"AmountStr":"12a3"})", R"({"AmountStr":"1 2"})", R"({"AmountStr":"--4"})"}) {
        // The read stays outside the throw check, because a bad text is accepted here and fails
        // only once Amount parses it.
        const auto value = JSONStringSerializer::Deserialize<SerializableBigInteger>(stored);
        EXPECT_THROW(value->Amount(), std::invalid_argument) << stored;
    }
}

}  // namespace
