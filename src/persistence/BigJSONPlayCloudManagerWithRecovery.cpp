/*
 * Replaces the empty-cloud step of a load: the old saver's document, when it is not the default
 * one, is uploaded and handed on as cloud content, so Reconcile writes it over the mirror. Without
 * an old saver, or with a default document, the base class answers with an empty one.
 */
#include "persistence/BigJSONPlayCloudManagerWithRecovery.h"

#include "platform/core/Log.h"

namespace Utilities::Saves {

using engine::Log;

void BigJSONPlayCloudManagerWithRecovery::HandleNoCloudDataFound(NoDataCallback callback,
                                                                 ErrorCallback onError) {
    BigJSONSavingLocalManager* old = OldSaver();
    if (!old) return BigJSONPlayCloudManager::HandleNoCloudDataFound(std::move(callback), std::move(onError));
    Log::Info("GETTING DATA FROM LOCAL SAVER");
    old->LoadFromOriginal(
        [this, callback, onError](std::shared_ptr<BigJSONBase> document) {
            if (document->IsDefault()) {
                Log::Info("OLD LOCAL DATA IS ALSO THE DEFAULT DATA");
                return BigJSONPlayCloudManager::HandleNoCloudDataFound(callback, onError);
            }
            // Just stamped, it is newer than any mirror, which it therefore replaces.
            document->Stamp();
            Log::Info("SAVING DATA TO CLOUD");
            SaveToCloud(
                document,
                [callback, document](const Metadata&) {
                    Log::Info("RETURNING THIS DATA AS NEW CLOUD DATA");
                    // Answered only after the commit, so a failed upload fails the load instead of
                    // presenting a document the cloud does not hold.
                    CallIfSet(callback, document, false);
                },
                onError);
        },
        LocalFailure(onError));
}

}  // namespace Utilities::Saves
