/*
 * Leaves the whole reset to StartupReset::All, keeping no list here.
 */
#include "support/StartupState.h"

#include "app/startup/StartupReset.h"

namespace testsupport {

void ResetStartupState() {
    StartupReset::All();
}

}  // namespace testsupport
