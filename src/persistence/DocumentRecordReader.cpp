/*
 * Converts single nodes of a parsed save tree for the reader's templates, which choose the
 * conversion from the field's type and call down here. Number tokens stay text until a field asks
 * for them, so the same token can be read as an integer or a floating-point value. The table of
 * object ids and the cursor for member lookup are used here as well. Each failed check ends in
 * Fail, which throws, so the code after a check can rely on it.
 */
#include "persistence/DocumentRecordReader.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "persistence/SaveFormatError.h"

namespace Utilities::Saves {

namespace {

// A name from the text, shortened for a message.
std::string Quoted(std::string_view text) {
    constexpr size_t kMost = 60;
    return fmt::format("\"{}{}\"", text.substr(0, kMost), text.size() > kMost ? "..." : "");
}

// These characters mark a fraction, an exponent, NaN or Infinity: "12" and "-3" are plain, "1e3"
// and "2.0" are not.
bool IsPlainInteger(std::string_view text) {
    return text.find_first_of(".eENI") == std::string_view::npos;
}

// True when a decimal number token is below 1 in magnitude, so that a value out of range can only have
// underflowed to zero.
bool IsBelowOne(std::string_view text) {
    size_t i = text[0] == '-' ? 1 : 0;
    int64_t magnitude = -1;  // the power of ten of the first significant digit
    bool seenPoint = false;
    bool found = false;
    int64_t zerosAfterPoint = 0;
    // In "0.00125" two zeros follow the point before the 1, so magnitude is -(2 + 1) = -3. In
    // "125.5" the first digit sets 0 and the two further digits before the point raise it to 2.
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!found && c == '0') {
            if (seenPoint) ++zerosAfterPoint;
        } else if (!found) {
            found = true;
            magnitude = seenPoint ? -(zerosAfterPoint + 1) : 0;
        } else if (!seenPoint) {
            ++magnitude;
        }
    }
    // Only zeros were seen, so the value is zero whatever the exponent says.
    if (!found) return true;
    int64_t exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '+' || text[i] == '-') ++i;
        // The cap keeps a long run of exponent digits from overflowing the 64-bit sum.
        for (; i < text.size(); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    // "125e-3" gives 2 - 3 = -1, below one; "0.5e1" gives -1 + 1 = 0, not below one.
    return magnitude + exponent < 0;
}

// Returns false when the token is not used up or is too large for F. from_chars reports overflow
// and underflow with the same error code, hence the call to IsBelowOne: as a float, "-1e-60"
// becomes -0 while "1e60" fails.
template <class F>
bool ParseFloating(std::string_view text, F& out) {
    if (text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        out = text[0] == '-' ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec == std::errc::result_out_of_range && IsBelowOne(text)) {
        out = text[0] == '-' ? -F(0) : F(0);
        return true;
    }
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

DocumentRecordReader::Meta DocumentRecordReader::ReadMeta(uint32_t node) {
    Expect(node, Kind::Object);
    Meta meta;
    const uint32_t end = tree_.At(node).end;
    for (uint32_t key = SaveJsonTree::FirstMember(node); key < end; key = tree_.NextMember(key)) {
        const std::string_view name = tree_.Text(key);
        if (name.empty() || name[0] != '$') continue;
        uint32_t* slot = name == "$id" ? &meta.id : name == "$ref" ? &meta.ref : nullptr;
        if (name == "$type") {
            if (tree_.KindOf(key + 1) != Kind::String) Fail(key + 1, "expected the class name as a text");
            meta.type = tree_.Text(key + 1);
        } else if (slot) {
            if (tree_.KindOf(key + 1) != Kind::String) Fail(key + 1, "expected the object id as a text");
            *slot = key + 1;
        }
    }
    // A reference stands for the whole object, so other members beside it would be dropped without
    // a word.
    if (meta.ref != SaveJsonTree::None && tree_.At(node).count != 1) {
        Fail(node, "a reference to another object has other members");
    }
    return meta;
}

// Does not return null: an unregistered name throws, so callers use the entry unchecked.
const RecordTypeEntry* DocumentRecordReader::FindEntry(uint32_t node, std::string_view typeName) {
    const RecordTypeEntry* entry = RecordTypeTable::Find(typeName);
    if (!entry) Fail(node, "unknown record class " + Quoted(typeName));
    return entry;
}

// Ids resolve only backwards: an object is added after its own members have been read, so a
// reference to it from within them finds no entry.
const DocumentRecordReader::Shared& DocumentRecordReader::Lookup(uint32_t node, uint32_t refNode) {
    auto it = shared_.find(tree_.Text(refNode));
    if (it == shared_.end()) Fail(node, "\"$ref\" names no object read before it");
    return it->second;
}

// The table keys are views, not copies, so the text behind them must stay alive as long as the
// reader is in use.
void DocumentRecordReader::AddShared(uint32_t idNode, Shared shared) {
    if (!shared_.emplace(tree_.Text(idNode), std::move(shared)).second)
        Fail(idNode, "an object id appears twice");
}

// An object without "$version" is accepted; a version that is not a string counts as a mismatch.
void DocumentRecordReader::CheckVersion(uint32_t node, std::string_view tag) {
    const uint32_t version = tree_.Member(node, "$version");
    if (version == SaveJsonTree::None) return;
    if (tree_.KindOf(version) != Kind::String || tree_.Text(version) != tag) {
        Fail(version, "the version is not " + Quoted(tag));
    }
}

// The search is circular and ends once it is back where it began, so members in another order are
// still found. With members A, B, C and the cursor on C, looking for A compares C, then A, and
// leaves the cursor on B.
uint32_t DocumentRecordReader::FindMember(std::string_view name) {
    // Members usually come in Fields order: start after the last one found.
    const uint32_t end = tree_.At(object_).end;
    const uint32_t first = SaveJsonTree::FirstMember(object_);
    // An empty object has no key node to compare, and the loop below compares before it tests.
    if (first >= end) return SaveJsonTree::None;
    uint32_t key = cursor_ < end ? cursor_ : first;
    const uint32_t start = key;
    do {
        if (tree_.Text(key) == name) {
            const uint32_t next = tree_.NextMember(key);
            // The cursor moves only on a hit, so a field absent from the text does not lose the
            // place for the next ones.
            cursor_ = next < end ? next : first;
            return key + 1;
        }
        key = tree_.NextMember(key);
        if (key >= end) key = first;
    } while (key != start);
    return SaveJsonTree::None;
}

// Whole numbers in floating form are accepted too: "1e3" gives 1000, while "1.5" and "NaN" are
// refused. Plain digits avoid the double, which cannot hold every integer above 2^53.
int64_t DocumentRecordReader::ReadInt64(uint32_t node) {
    if (tree_.KindOf(node) != Kind::Number) Fail(node, "expected a whole number");
    const std::string_view text = tree_.Text(node);
    if (IsPlainInteger(text)) {
        int64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) OutOfRange(node);
        return value;
    }
    double value = 0;
    if (!ParseFloating(text, value) || !std::isfinite(value) || value != std::trunc(value)) {
        Fail(node, "expected a whole number");
    }
    // The upper bound, 2^63, is itself excluded: it is one more than the largest int64_t, and
    // casting it would be undefined.
    if (value < -9223372036854775808.0 || value >= 9223372036854775808.0) OutOfRange(node);
    return static_cast<int64_t>(value);
}

uint64_t DocumentRecordReader::ReadUInt64(uint32_t node) {
    if (tree_.KindOf(node) != Kind::Number) Fail(node, "expected a whole number");
    const std::string_view text = tree_.Text(node);
    if (IsPlainInteger(text) && text[0] != '-') {
        uint64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) OutOfRange(node);
        return value;
    }
    // from_chars takes no minus sign for an unsigned type, so negative tokens go through the
    // signed reader: "-0.0" gives 0, "-5" is out of range.
    if (text[0] == '-') {
        if (ReadInt64(node) != 0) OutOfRange(node);  // "-0" is 0
        return 0;
    }
    double value = 0;
    if (!ParseFloating(text, value) || !std::isfinite(value) || value != std::trunc(value)) {
        Fail(node, "expected a whole number");
    }
    if (value >= 18446744073709551616.0) OutOfRange(node);
    return static_cast<uint64_t>(value);
}

// Parses straight to float, since going through double could round twice. NaN and the infinities
// are accepted.
float DocumentRecordReader::ReadFloat(uint32_t node) {
    float value = 0;
    if (tree_.KindOf(node) != Kind::Number) Fail(node, "expected a number");
    if (!ParseFloating(tree_.Text(node), value)) OutOfRange(node);
    return value;
}

double DocumentRecordReader::ReadDouble(uint32_t node) {
    double value = 0;
    if (tree_.KindOf(node) != Kind::Number) Fail(node, "expected a number");
    if (!ParseFloating(tree_.Text(node), value)) OutOfRange(node);
    return value;
}

// Null is refused here, so a date that may be missing needs an optional field.
engine::DateTime DocumentRecordReader::ReadDate(uint32_t node) {
    Expect(node, Kind::String);
    const auto date = engine::DateTime::ParseIso(tree_.Text(node));
    if (!date) Fail(node, "expected a date and time");
    return *date;
}

void DocumentRecordReader::Expect(uint32_t node, Kind kind) {
    if (tree_.KindOf(node) != kind) Fail(node, std::string("expected ") + SaveJsonTree::KindName(kind));
}

void DocumentRecordReader::OutOfRange(uint32_t node) {
    Fail(node, "the number is out of range");
}

void DocumentRecordReader::DoesNotFit(uint32_t node, std::string_view typeName) {
    Fail(node, "the class " + Quoted(typeName) + " does not fit here");
}

// Joins the names in path_ with dots, as in "save text: player.level: expected a whole number (at
// byte 120)". The throw skips the pops and restores in the callers, so a reader must not be used
// again after a failure.
void DocumentRecordReader::Fail(uint32_t node, std::string_view what) const {
    std::string message = "save text: ";
    for (size_t i = 0; i < path_.size(); ++i) {
        if (i > 0) message += '.';
        message += path_[i].substr(0, 60);
    }
    if (!path_.empty()) message += ": ";
    message += what;
    message += " (at byte " + std::to_string(tree_.At(node).pos) + ")";
    throw SaveFormatError(message);
}

}  // namespace Utilities::Saves
