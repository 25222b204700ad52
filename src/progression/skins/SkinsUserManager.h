#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "progression/skins/SkinsPurchasableManager.h"

class SkinInfo;
class SkinsDB;

// The player's skins: the lines and levels owned (PurchaseManager) and the current skin, kept in the
// user selections. One instance for the whole run, made on first use from the catalogue.
class SkinsUserManager {
public:
    using SkinCallback = std::function<void(std::shared_ptr<SkinInfo>)>;
    using Error = std::function<void()>;

    static SkinsUserManager& Instance();
    // Drops the instance (tests start from a fresh one).
    static void Reset();
    // The catalogue: the one given, else the game's registry's, else the one under "Data/Skins/".
    static std::shared_ptr<const SkinsDB> DB();
    static void SetDB(std::shared_ptr<const SkinsDB> catalogue);

    explicit SkinsUserManager(std::shared_ptr<const SkinsDB> catalogue);

    std::string CurrentSkinId;
    SkinsPurchasableManager PurchaseManager;
    // (old skin, new skin).
    engine::Event<std::shared_ptr<SkinInfo>, std::shared_ptr<SkinInfo>> OnSkinChange;

    // The skin of CurrentSkinId; the default skin while it is empty or unknown.
    std::shared_ptr<SkinInfo> CurrentSkin() const;
    void GetCurrentSkin(SkinCallback callback, Error onError);
    // Stores the id as the selected skin, then raises OnSkinChange (also for the same id) and calls
    // onDone. A failure raises nothing.
    void SetCurrentSkin(const std::string& id, std::function<void()> onDone, Error onError);
    // The same, only for the default skin or a skin the player owns (its line's owned level reaches it).
    void SetCurrentSkinWithPurchaseConfirmation(const std::string& id, std::function<void()> onDone,
                                                Error onError);

private:
    std::shared_ptr<const SkinsDB> catalogue_;
};
