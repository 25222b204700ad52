#pragma once

namespace content {

// The match's data-asset classes.
void RegisterMatchContent();

}  // namespace content
