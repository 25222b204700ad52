#include "content/progression/ProgressionContent.h"

#include "platform/core/AssetDatabase.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinStyleAsset.h"
#include "progression/skins/SkinsDB.h"
#include "progression/skins/SkinsPurchasableInfo.h"

namespace content {

void RegisterProgressionContent() {
    using engine::AssetTypes;
    AssetTypes::Register<SkinInfo>("SkinInfo");
    AssetTypes::Register<SkinStyleAsset>("SkinStyleAsset");
    AssetTypes::Register<SkinsPurchasableInfo>("SkinsPurchasableInfo");
    AssetTypes::Register<SkinsDB>("SkinsDB");
    RegisterSkinTemplates();
}

}  // namespace content
