#pragma once
#include <string>

#include "platform/core/Component.h"

namespace Utilities::Debugging {

// Writes its text to the application log when Print is called (a button's listener, say).
class PrintFromEditor : public engine::Component {
public:
    std::string text = "Hello World";
    void Print() const;
};

}  // namespace Utilities::Debugging
