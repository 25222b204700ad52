/*
 * Sets the screen's sleep timeout once, when the component is created.
 */
#include "app/display/ScreenDimming.h"

#include "platform/core/Screen.h"

void ScreenDimming::OnCreated() {
    engine::Screen::SetSleepTimeout(-1);
}
