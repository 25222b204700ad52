// The save document reader against any text: every input gives a document or a SaveFormatError, and a
// document read writes back to a text that reads and writes to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/BigJSONBase.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/SaveFormatError.h"
#include "persistence/TestRecords.h"

using Utilities::Saves::BigJSONBase;
using Utilities::Saves::JSONStringSerializer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (testrecords::RegisterTestRecords(), true);
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<BigJSONBase> document;
    try {
        document = JSONStringSerializer::Deserialize<BigJSONBase>(text);
    } catch (const Utilities::Saves::SaveFormatError&) {
        return 0;
    }
    const std::string written = JSONStringSerializer::Serialize(*document);
    const std::string again =
        JSONStringSerializer::Serialize(*JSONStringSerializer::Deserialize<BigJSONBase>(written));
    if (again != written) __builtin_trap();
    return 0;
}
