/*
 * Applies a relational operator chosen at run time to two floats. The comparisons are exact, with
 * no tolerance, and a NaN operand makes all of them false except NotEquals.
 */
#include "combat/ai/Operations.h"

namespace Custom::AI {

bool Operations::CalculateRelational(RelationalOperators op, float a, float b) {
    switch (op) {
        case RelationalOperators::Less:
            return a < b;
        case RelationalOperators::Equals:
            return a == b;
        case RelationalOperators::NotEquals:
            return a != b;
        case RelationalOperators::Greater:
            return a > b;
        case RelationalOperators::LessOrEquals:
            return a <= b;
        case RelationalOperators::GreaterOrEquals:
            return a >= b;
    }
    return false;
}

}  // namespace Custom::AI
