#pragma once

namespace testsupport {

// The player has been through the main menu's tutorials: none of them plays over the menu any more,
// and the sections they open are open. Call before the menu scene is made.
void PassMenuTutorials();

}  // namespace testsupport
