#pragma once

namespace testsupport {

// Puts every process-wide piece of the start-up back as a new process has it: the outside services'
// stand-ins (made again for the current data folder on next use), the sign-in provider, the user-state
// root with its savers, the remote configuration and the catalogue registry.
void ResetStartupState();

}  // namespace testsupport
