#pragma once

namespace Utilities::Saves {

// Where the signed-in document manager reads and writes once initialised: only UseNetwork goes to the
// saved game directly; Default and UseCache work on the mirror file.
enum class CloudSaveType { Default = 0, UseNetwork = 1, UseCache = 2 };

}  // namespace Utilities::Saves
