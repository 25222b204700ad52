/*
 * Registers the menu navigation asset class under its type name.
 */
#include "ui/UiAssets.h"

#include "platform/core/AssetDatabase.h"
#include "ui/MenuNavigationInfo.h"

namespace ui {

void RegisterUiAssets() {
    engine::AssetTypes::Register<MenuNavigationInfo>("MenuNavigationInfo");
}

}  // namespace ui
