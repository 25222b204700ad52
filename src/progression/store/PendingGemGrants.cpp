/*
 * Keeps a durable list of gem purchases still to be granted and of those already granted. Add puts
 * an entry in the pending list, MarkGranted moves its id to the granted set, and both then rewrite
 * the whole JSON file from memory through Write. These two load the file first if that has not
 * happened yet. The queries do not, so before Load they answer from empty lists.
 */
#include "progression/store/PendingGemGrants.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

std::string PendingGemGrants::FilePath() {
    return engine::Files::Join(engine::Files::Join(engine::Application::PersistentDataPath(), "store"),
                               "gem_grants.json");
}

void PendingGemGrants::Load() {
    pending_.clear();
    granted_.clear();
    // Set before the read, so a missing or unreadable file also counts as loaded. Otherwise the
    // next Add would load again and clear entries that a failed write had left only in memory.
    loaded_ = true;
    const std::string path = FilePath();
    if (!engine::Files::Exists(path)) return;
    try {
        const nlohmann::json j = nlohmann::json::parse(engine::Files::ReadAll(path));
        // A missing purchaseId, productId or amount throws and rejects the whole file; a missing
        // user just becomes an empty string.
        for (const auto& p : j.at("pending"))
            pending_.push_back({p.at("purchaseId").get<std::string>(), p.at("productId").get<std::string>(),
                                p.at("amount").get<int32_t>(), p.value("user", std::string())});
        for (const auto& id : j.at("granted"))
            granted_.insert(id.get<std::string>());
    } catch (const std::exception& e) {
        // Never overwritten: whoever looks into a lost purchase finds it there.
        engine::Log::Error("The store's grants file " + path + " cannot be read (" + e.what() +
                           "); it is kept as " + path + ".unreadable");
        try {
            engine::Files::WriteAtomic(path + ".unreadable", engine::Files::ReadAll(path));
        } catch (const std::exception&) {
        }
        // The exception may come halfway through the lists, so whatever was read up to then is
        // dropped.
        pending_.clear();
        granted_.clear();
    }
}

bool PendingGemGrants::IsPending(const std::string& purchaseId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Grant& g) { return g.purchaseId == purchaseId; });
}

bool PendingGemGrants::Add(Grant grant) {
    if (!loaded_) Load();
    // The id is not checked here: adding it twice keeps two entries, and MarkGranted later removes
    // both.
    pending_.push_back(std::move(grant));
    return Write();
}

bool PendingGemGrants::MarkGranted(const std::string& purchaseId) {
    if (!loaded_) Load();
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Grant& g) { return g.purchaseId == purchaseId; }),
                   pending_.end());
    // Both changes go out in one write, so the file never shows the purchase in neither list.
    granted_.insert(purchaseId);
    return Write();
}

bool PendingGemGrants::Write() const {
    nlohmann::json j{{"pending", nlohmann::json::array()}, {"granted", nlohmann::json::array()}};
    for (const Grant& g : pending_)
        j["pending"].push_back({{"purchaseId", g.purchaseId},
                                {"productId", g.productId},
                                {"amount", g.amount},
                                {"user", g.user}});
    for (const std::string& id : granted_)
        j["granted"].push_back(id);
    try {
        engine::Files::CreateDirectories(
            engine::Files::Join(engine::Application::PersistentDataPath(), "store"));
        // dump stays inside the try because it throws on a string that is not valid UTF-8.
        engine::Files::WriteAtomic(FilePath(), j.dump(2));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The store's grants file cannot be written: ") + e.what());
        return false;
    }
}
