#pragma once
#include <string>
#include <vector>

namespace testsupport {

// "currency itemType itemId amount" of every resource event the local analytics wrote, in order.
std::vector<std::string> ResourceEvents();

}  // namespace testsupport
