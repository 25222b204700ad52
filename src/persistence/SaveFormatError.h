#pragma once
#include <stdexcept>

namespace Utilities::Saves {

// A save text that cannot be read (malformed, of the wrong shape, naming an unknown class) or a record
// that cannot be written. The message says where and what.
struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Utilities::Saves
