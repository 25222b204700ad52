#pragma once
#include <stdexcept>

namespace engine::nrbf {

// A stream that cannot be read (malformed, truncated, over a limit, or not of the expected class), or a
// record that cannot be written. The message says what.
struct NrbfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine::nrbf
