#pragma once
#include <exception>
#include <memory>
#include <string>

#include "persistence/BigJSONBase.h"
#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "platform/core/Log.h"

namespace Utilities::Saves {

// Single records through a store of the whole document: the key operations of both document managers.
// The store must outlive the operation (the managers live for the whole run).
class DocumentKeys {
public:
    using Store = ISave<BigJSONBase>;

    // Loads the document, writes `value` under `key` (stamping it) and saves the document.
    template <class T>
    static void SaveKey(Store& store, const std::string& key, std::shared_ptr<T> value,
                        Store::DoneCallback callback, Store::ErrorCallback error) {
        store.Load(
            [&store, key, value, callback, error](std::shared_ptr<BigJSONBase> document) {
                try {
                    if (!document) throw std::invalid_argument("there is no document");
                    document->Write(key, value);
                } catch (const std::exception& e) {
                    engine::Log::Error("Could not write the key '" + key + "': " + e.what());
                    return CallIfSet(error);
                }
                store.Save(document, callback, error);
            },
            error);
    }

    // The record under `key` when it is a T; null when the key is absent or holds another class.
    template <class T>
    static void LoadKey(Store& store, const std::string& key,
                        std::function<void(std::shared_ptr<T>)> callback, Store::ErrorCallback error) {
        store.Load(
            [key, callback](std::shared_ptr<BigJSONBase> document) {
                CallIfSet(callback, document ? document->Read<T>(key) : nullptr);
            },
            std::move(error));
    }
};

}  // namespace Utilities::Saves
