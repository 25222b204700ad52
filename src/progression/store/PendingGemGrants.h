#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

// The gems of completed store purchases that have not reached the balance yet, and the purchases
// already granted, in the file "store/gem_grants.json" of the data folder (written atomically). An entry
// is written before its grant starts and dropped once the grant is saved, so gems paid for survive a
// failed save or a crash and each purchase id is granted once.
class PendingGemGrants {
public:
    struct Grant {
        std::string purchaseId;
        std::string productId;
        int32_t amount = 0;
        std::string user;  // who bought it ("guest", or the account's id)
    };

    static std::string FilePath();
    // Reads the file; a file that cannot be read is kept aside as "gem_grants.json.unreadable" (logged).
    void Load();
    const std::vector<Grant>& Pending() const { return pending_; }
    bool IsGranted(const std::string& purchaseId) const { return granted_.count(purchaseId) > 0; }
    bool IsPending(const std::string& purchaseId) const;
    // Each writes the file; false (logged) when that fails, the change kept in memory for this run.
    bool Add(Grant grant);
    bool MarkGranted(const std::string& purchaseId);

    // Purchase ids whose grant runs now; a second start of one is refused.
    bool StartGranting(const std::string& purchaseId) { return granting_.insert(purchaseId).second; }
    void EndGranting(const std::string& purchaseId) { granting_.erase(purchaseId); }

private:
    bool Write() const;
    std::set<std::string> granting_;
    std::vector<Grant> pending_;
    std::set<std::string> granted_;
    bool loaded_ = false;
};
