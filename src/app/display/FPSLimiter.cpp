/*
 * Sets the application's frame-rate target once, when the component is created.
 */
#include "app/display/FPSLimiter.h"

#include "platform/core/Application.h"

void FPSLimiter::OnCreated() {
    engine::Application::SetTargetFrameRate(limitTo);
}
