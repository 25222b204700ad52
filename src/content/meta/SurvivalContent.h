#pragma once

namespace content {

// The survival map's data-asset classes, templates and screens.
void RegisterSurvivalContent();

}  // namespace content
