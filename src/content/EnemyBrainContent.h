#pragma once

namespace content {

// Registers the enemy brain's data-asset classes.
void RegisterEnemyBrain();

}  // namespace content
