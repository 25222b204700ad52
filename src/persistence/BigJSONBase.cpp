/*
 * Looks a record up by key and shares ownership of it, so changes made through the result reach
 * the document.
 */
#include "persistence/BigJSONBase.h"

namespace Utilities::Saves {

std::shared_ptr<SaveDataBase> BigJSONBase::GetValue(const std::string& key) const {
    const auto* value = DB.Find(key);
    return value ? *value : nullptr;
}

}  // namespace Utilities::Saves
