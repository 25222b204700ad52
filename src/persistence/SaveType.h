#pragma once

namespace Utilities::Saves {

// The two kinds of store a saver chooses between: the signed-out file and the signed-in cloud copy.
enum class SaveType { Local = 0, Cloud = 1 };

}  // namespace Utilities::Saves
