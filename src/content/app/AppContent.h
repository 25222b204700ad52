#pragma once

namespace content {

// The start-up's asset classes, the template "App" (the managers kept across scenes, the loading
// overlay) and the scenes "SignIn" and "SignOut".
void RegisterAppContent();

void RegisterAppTemplate();

}  // namespace content
