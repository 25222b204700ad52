#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/savers/CloudSaverBaseWithRecoveryFromCloud.h"
#include "persistence/savers/ConvertingStore.h"
#include "persistence/savers/DocumentSaver.h"
#include "persistence/savers/LocalSaverBaseWithRecoveryFromBinary.h"

namespace progression {

// An older one-file record that a keyed record is converted from, once, when its key holds nothing.
template <class T, class TOld>
struct OlderRecord {
    std::string fileName;
    // The older per-record cloud store's answer when it holds nothing.
    std::function<std::shared_ptr<TOld>()> cloudDefault;
    // The record the older one becomes; `fromCloud` tells the older cloud store's answer.
    std::function<std::shared_ptr<T>(const TOld& older, bool fromCloud)> convert;
};

// The older record's stores: its file on the device, and its saved game (loads always ask the service:
// the conversion wants the player's own copy).
template <class TOld>
class OlderFile : public Utilities::Saves::LocalBinarySaving<TOld> {
public:
    explicit OlderFile(std::string fileName) : fileName_(std::move(fileName)) {}
    std::string FileName() override { return fileName_; }
    std::shared_ptr<TOld> DefaultValue() override { return std::make_shared<TOld>(); }

private:
    std::string fileName_;
};

template <class TOld>
class OlderCloudRecord : public Utilities::Saves::PlayCloudSave<TOld> {
public:
    OlderCloudRecord(std::string fileName, std::function<std::shared_ptr<TOld>()> makeDefault)
        : fileName_(std::move(fileName)), makeDefault_(std::move(makeDefault)) {
        this->Initializer(true);
    }
    std::string FileName() override { return fileName_; }
    std::shared_ptr<TOld> DefaultValue() override {
        std::shared_ptr<TOld> value = makeDefault_ ? makeDefault_() : nullptr;
        return value ? value : std::make_shared<TOld>();
    }

private:
    std::string fileName_;
    std::function<std::shared_ptr<TOld>()> makeDefault_;
};

template <class T>
struct KeyedStores {
    std::shared_ptr<Utilities::Saves::ISave<T>> local;
    std::shared_ptr<Utilities::Saves::ISave<T>> cloud;
};

// The two keyed stores of `key`; with an older record, each converts it from its side's older store
// the first time.
template <class T, class TOld>
KeyedStores<T> MakeKeyedStores(const std::string& key, std::function<std::shared_ptr<T>()> makeDefault,
                               const std::optional<OlderRecord<T, TOld>>& older) {
    using namespace Utilities::Saves;
    if (!older) {
        return {std::make_shared<KeyedStore<LocalSaverBase<T>, T>>(key, makeDefault),
                std::make_shared<KeyedStore<CloudSaverBase<T>, T>>(key, makeDefault)};
    }
    auto convert = older->convert;
    return {
        std::make_shared<ConvertingStore<LocalSaverBaseWithRecoveryFromBinary<T, TOld>, T, TOld>>(
            key, makeDefault, std::make_shared<OlderFile<TOld>>(older->fileName),
            [convert](const TOld& previous) { return convert(previous, false); }),
        std::make_shared<ConvertingStore<CloudSaverBaseWithRecoveryFromCloud<T, TOld>, T, TOld>>(
            key, makeDefault, std::make_shared<OlderCloudRecord<TOld>>(older->fileName, older->cloudDefault),
            [convert](const TOld& previous) { return convert(previous, true); })};
}

}  // namespace progression
