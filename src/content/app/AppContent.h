#pragma once

namespace content {

// The app's asset classes, the template "App" (the managers kept across scenes, the loading overlay),
// the template "AudioMngr" and the scenes "SignIn", "SignOut" and "Game".
void RegisterAppContent();

void RegisterAppTemplate();
void RegisterStartupScenes();
// "Account Panel", "User Name Badge" and "Cloud Save Badge", for the menus.
void RegisterAccountTemplates();

}  // namespace content
