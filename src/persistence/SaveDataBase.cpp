#include "persistence/SaveDataBase.h"

#include "platform/core/Guid.h"

namespace Utilities::Saves {

static_assert(SaveDataBase::IdAlphabet.size() == 64, "ids take six random bits per character");

SaveDataBase::SaveDataBase() : saveId(NewSaveId()), lastModifiedTime(engine::DateTime::UtcNow()) {}

SaveDataBase::SaveDataBase(std::string saveId, engine::DateTime lastModifiedTime)
    : saveId(std::move(saveId)), lastModifiedTime(lastModifiedTime) {}

void SaveDataBase::Stamp() {
    lastModifiedTime = engine::DateTime::UtcNow();
    saveId = NewSaveId();
}

std::string SaveDataBase::NewSaveId() {
    // The alphabet has 64 characters, so six bits of a draw pick one uniformly; ten fit in one draw.
    std::string id(IdLength, '\0');
    uint64_t bits = 0;
    for (size_t i = 0; i < IdLength; ++i) {
        if (i % 10 == 0) bits = engine::IdRandom::Next();
        id[i] = IdAlphabet[bits & 63];
        bits >>= 6;
    }
    return id;
}

}  // namespace Utilities::Saves
