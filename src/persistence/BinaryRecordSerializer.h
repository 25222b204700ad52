#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/nrbf/NrbfRecordReader.h"
#include "platform/nrbf/NrbfRecordWriter.h"

namespace Utilities::Saves {

// The bytes of the older one-file saves: one MS-NRBF stream of the record. Failures throw
// engine::nrbf::NrbfError to the caller.
class BinaryRecordSerializer {
public:
    // The library name written beside our class names.
    static constexpr std::string_view LibraryName = "Tuskvale";

    template <class T>
    static std::string Serialize(const T& record) {
        return engine::nrbf::Serialize(record, LibraryName);
    }

    // The record a stream holds, which must be a T; bytes after the stream's end are ignored.
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        auto record = std::make_shared<T>();
        engine::nrbf::Deserialize(bytes, *record);
        return record;
    }
};

}  // namespace Utilities::Saves
