#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "persistence/ISave.h"

namespace Utilities::Saves {

// A converting keyed store (`Base`: LocalSaverBaseWithRecoveryFromBinary or
// CloudSaverBaseWithRecoveryFromCloud of T and TOld) whose key, default record, older store and
// conversion are given when it is made.
template <class Base, class T, class TOld>
class ConvertingStore : public Base {
public:
    using Parse = std::function<std::shared_ptr<T>(const TOld& previous)>;

    ConvertingStore(std::string key, std::function<std::shared_ptr<T>()> makeDefault,
                    std::shared_ptr<ISave<TOld>> oldSaver, Parse parse)
        : key_(std::move(key)),
          makeDefault_(std::move(makeDefault)),
          oldSaver_(std::move(oldSaver)),
          parse_(std::move(parse)) {}

    std::string KeyName() override { return key_; }
    std::shared_ptr<T> DefaultValue() override { return makeDefault_(); }
    std::shared_ptr<ISave<TOld>> OldSaver() override { return oldSaver_; }
    std::shared_ptr<T> ParseData(const std::shared_ptr<TOld>& previous) override { return parse_(*previous); }

private:
    std::string key_;
    std::function<std::shared_ptr<T>()> makeDefault_;
    std::shared_ptr<ISave<TOld>> oldSaver_;
    Parse parse_;
};

}  // namespace Utilities::Saves
