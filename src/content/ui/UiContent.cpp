#include "content/ui/UiContent.h"

#include "ui/UiAssets.h"

namespace content {

void RegisterUiContent() {
    ::ui::RegisterUiAssets();
}

}  // namespace content
