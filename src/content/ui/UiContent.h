#pragma once

namespace content {

// The UI's data-asset classes (the screens themselves come with their subsystems).
void RegisterUiContent();

}  // namespace content
