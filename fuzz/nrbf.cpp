// Any input ends in a record or a clean NrbfError: never a crash, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfRecordReader.h"
#include "platform/nrbf/NrbfRecordWriter.h"
#include "platform/nrbf/OlderRecords.h"
#include "platform/nrbf/SampleRecords.h"

namespace {

template <class T>
void ReadAs(std::string_view bytes) {
    try {
        T record;
        engine::nrbf::Deserialize(bytes, record);
        // What was read can be written again.
        engine::nrbf::Serialize(record, "gen");
    } catch (const engine::nrbf::NrbfError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<samples::Everything>(bytes);
    ReadAs<samples::Small>(bytes);
    ReadAs<older::MoneyData>(bytes);
    ReadAs<older::LevelsData>(bytes);
    ReadAs<older::NullableFeatures>(bytes);
    return 0;
}
