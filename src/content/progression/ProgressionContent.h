#pragma once

namespace content {

// The economy's data-asset classes (skins, styles, skin lines, the skins catalogue), the duelist's
// sprite library of body-part variants and the skin templates drawn from it.
void RegisterProgressionContent();

void RegisterSkinTemplates();

}  // namespace content
