/*
 * Registers the UI's assets first, then the templates of the menus.
 */
#include "content/ui/UiContent.h"

#include "content/ui/MenuTemplates.h"
#include "ui/UiAssets.h"

namespace content {

void RegisterUiContent() {
    ::ui::RegisterUiAssets();
    menus::RegisterMenuTemplates();
}

}  // namespace content
