#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Base of every data asset (catalogues, tuning). A class lists its fields once:
//     template <class V> void Fields(V& v) { v("damage", damage); v("reloadTime", reloadTime);
//     Base::Fields(v); }
// That visitor loads it from JSON (AssetDatabase.h) and drives the other readers and writers of the game.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    // The asset's path without extension ("Data/Weapons/Pistol") and its file's stem ("Pistol").
    const std::string& AssetPath() const { return assetPath_; }
    const std::string& Name() const { return name_; }
    template <class V>
    void Fields(V&) {}

private:
    friend class AssetDatabase;
    std::string assetPath_;
    std::string name_;
};

// A failure to load an asset; the message names the file and the field.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reference from one asset to another, written in JSON as the other's path ("Data/Weapons/Pistol").
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;
    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return static_cast<bool>(asset); }
};

}  // namespace engine
