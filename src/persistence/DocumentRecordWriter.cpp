/*
 * Completes the text that the writer's templates produce, with its meta members, references and
 * limits. Whether an object needs an "$id" is known only when a second place holds it, so
 * BeginShared notes the offset and Finish inserts the ids at the end, which keeps the noted
 * offsets valid during writing.
 */
#include "persistence/DocumentRecordWriter.h"

#include <algorithm>

#include "persistence/SaveJsonTree.h"

namespace Utilities::Saves {

void DocumentRecordWriter::MetaMember(std::string_view name, std::string_view value) {
    if (!first_) out_ += ',';
    first_ = false;
    SaveJsonText::AppendString(out_, name);
    out_ += ':';
    SaveJsonText::AppendString(out_, value);
}

bool DocumentRecordWriter::BeginShared(const void* identity) {
    auto [it, added] = shared_.try_emplace(identity, Shared{out_.size()});
    if (added) return true;
    Shared& shared = it->second;
    // An open object encloses this place, and the reader could not resolve a reference to an
    // object it has not finished.
    if (shared.open) throw SaveFormatError("cannot store a record that holds itself");
    if (shared.id == 0) {
        shared.id = ++lastId_;
        idInserts_.emplace_back(shared.start, shared.id);
    }
    out_ += "{\"$ref\":\"";
    SaveJsonText::AppendInteger(out_, shared.id);
    out_ += "\"}";
    return false;
}

void DocumentRecordWriter::UnregisteredClass(const std::type_info& type) {
    throw SaveFormatError(std::string("cannot store a record of a class that is not registered: ") +
                          type.name());
}

void DocumentRecordWriter::Enter() {
    if (++depth_ > SaveJsonTree::MaxDepth) throw SaveFormatError("cannot store records nested this deeply");
}

void DocumentRecordWriter::Finish() {
    if (!idInserts_.empty()) {
        // Ascending offsets let a single pass copy the text between the insertions.
        std::sort(idInserts_.begin(), idInserts_.end());
        std::string text;
        text.reserve(out_.size() + idInserts_.size() * 16);
        size_t from = 0;
        for (const auto& [start, id] : idInserts_) {
            text.append(out_, from, start + 1 - from);  // up to and with the '{'
            text += "\"$id\":\"";
            SaveJsonText::AppendInteger(text, id);
            text += '"';
            // {} becomes {"$id":"1"} without a comma, and {"a":1} becomes {"$id":"1","a":1}.
            if (out_[start + 1] != '}') text += ',';
            from = start + 1;
        }
        text.append(out_, from, std::string::npos);
        out_ = std::move(text);
        idInserts_.clear();
    }
    // Measured last because the inserted ids count too.
    if (out_.size() > SaveJsonTree::MaxTextBytes) throw SaveFormatError("the records are too large to store");
}

}  // namespace Utilities::Saves
