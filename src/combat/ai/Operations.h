#pragma once
#include <cstdint>

namespace Custom::AI {

class Operations {
public:
    enum class RelationalOperators : int32_t {
        Less = 0,
        Equals = 1,
        NotEquals = 2,
        Greater = 3,
        LessOrEquals = 4,
        GreaterOrEquals = 5,
    };

    // a <op> b; an operator outside the list gives false.
    static bool CalculateRelational(RelationalOperators op, float a, float b);
};

}  // namespace Custom::AI
