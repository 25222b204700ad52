/*
 * Logs the quit, then asks the application to close.
 */
#include "app/scenes/ExitGame.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

void ExitGame::Exit() {
    engine::Log::Info("Application Quit");
    engine::Application::Quit();
}
