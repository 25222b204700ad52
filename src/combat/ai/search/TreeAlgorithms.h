#pragma once
#include <cstdint>
#include <memory>

#include "app/Node.h"

namespace Utilities::AI {

// Minimax with alpha-beta pruning over the game where two players take turns taking one, two or three
// tokens from a pile.
class TreeAlgorithms {
public:
    // A position: `value` holds the tokens left until the utility values overwrite it.
    class Node : public Structures::Node {
    public:
        Node(float tokens, int32_t movements) : Structures::Node(tokens), movements(movements) {}
        // Tokens taken by the move that led here.
        int32_t movements;
    };

    // Every position reachable from a pile of `tokens`; the leaves are the empty piles.
    static std::shared_ptr<Node> BuildTree(int32_t tokens, int32_t movements);
    // Leaves get 1 where the maximising side is to move (`max`), -1 elsewhere; the turn flips per level.
    static void AsignUtilityFunctionValues(Structures::Node& node, bool max);
    // The child to play from `node`, with its value overwritten by the best value found below it; the
    // node itself at depth 0 or at a leaf. Values further down are overwritten as the search goes.
    static std::shared_ptr<Structures::Node> Minimax(const std::shared_ptr<Structures::Node>& node,
                                                     int32_t depth, bool max, float alpha, float beta);
};

}  // namespace Utilities::AI
