/*
 * Registers the app's assets, remote-config defaults, scenes, audio and templates, then hooks
 * App::Initialize to run before the first scene. It must itself be called before that scene opens.
 */
#include "content/app/AppContent.h"

#include "app/AppAssets.h"
#include "app/startup/App.h"
#include "content/app/AudioContent.h"
#include "content/app/Scenes.h"
#include "platform/core/Application.h"
#include "platform/services/RemoteConfigDefaults.h"

namespace content {

void RegisterAppContent() {
    RegisterAppAssets();
    engine::services::RemoteConfigDefaults::Register();
    RegisterScenes();
    RegisterAudio();
    RegisterAppTemplate();
    RegisterStartupScenes();
    RegisterAccountTemplates();
    engine::Application::AddBeforeFirstSceneHook(&App::Initialize);
}

}  // namespace content
