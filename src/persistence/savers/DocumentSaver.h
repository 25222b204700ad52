#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "persistence/savers/SaverBases.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"

namespace Utilities::Saves {

// A keyed store whose key and default record are given when it is made.
template <class Base, class T>
class KeyedStore : public Base {
public:
    KeyedStore(std::string key, std::function<std::shared_ptr<T>()> makeDefault)
        : key_(std::move(key)), makeDefault_(std::move(makeDefault)) {}
    std::string KeyName() override { return key_; }
    std::shared_ptr<T> DefaultValue() override { return makeDefault_(); }

private:
    std::string key_;
    std::function<std::shared_ptr<T>()> makeDefault_;
};

// The plain domain saver: one record under one key of the save document, in the signed-out or the
// signed-in document. The default record is a new T unless the saver gives another.
template <class T>
class DocumentSaver : public SaverFactoryWithUserInfo<T> {
public:
    explicit DocumentSaver(
        const std::string& key,
        std::function<std::shared_ptr<T>()> makeDefault = [] { return std::make_shared<T>(); })
        : local_(std::make_shared<KeyedStore<LocalSaverBase<T>, T>>(key, makeDefault)),
          cloud_(std::make_shared<KeyedStore<CloudSaverBase<T>, T>>(key, makeDefault)) {}

    std::shared_ptr<ISave<T>> LocalSaver() override { return local_; }
    std::shared_ptr<ISave<T>> CloudSaver() override { return cloud_; }

private:
    std::shared_ptr<ISave<T>> local_;
    std::shared_ptr<ISave<T>> cloud_;
};

}  // namespace Utilities::Saves
