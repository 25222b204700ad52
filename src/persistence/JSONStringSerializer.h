#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "persistence/DocumentRecordReader.h"
#include "persistence/DocumentRecordWriter.h"
#include "persistence/SaveJsonTree.h"

namespace Utilities::Saves {

// The one serializer of the save texts (documents and records alike). Failures throw
// SaveFormatError to the caller.
class JSONStringSerializer {
public:
    // The minified text of `value` with T as its declared type: a value of exactly T carries no
    // "$type".
    template <class T>
    static std::string Serialize(const T& value) {
        std::string text;
        text.reserve(512);
        DocumentRecordWriter writer(text);
        writer.WriteRoot(value);
        return text;
    }

    // A T (or a registered class derived from T, when the text says so) read from `text`; a leading
    // UTF-8 byte-order mark is accepted.
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view text) {
        const SaveJsonTree tree(text);
        DocumentRecordReader reader(tree);
        return reader.ReadRoot<T>();
    }
};

}  // namespace Utilities::Saves
