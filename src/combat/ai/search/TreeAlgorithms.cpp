/*
 * Builds the whole game tree, scores its leaves and searches it for a move. The scores must be
 * assigned before the search, since leaves otherwise still hold their token count, 0. All steps
 * write to the same `value` field, so a searched tree no longer holds its token counts.
 */
#include "combat/ai/search/TreeAlgorithms.h"

#include <algorithm>

namespace Utilities::AI {

std::shared_ptr<TreeAlgorithms::Node> TreeAlgorithms::BuildTree(int32_t tokens, int32_t movements) {
    auto node = std::make_shared<Node>(static_cast<float>(tokens), movements);
    // Positions are not shared between branches: a pile of 2 gives four nodes, namely 2, 1 and two
    // separate empty piles.
    for (int32_t take = 1; take <= 3 && take <= tokens; ++take)
        node->Add(BuildTree(tokens - take, take));
    return node;
}

void TreeAlgorithms::AsignUtilityFunctionValues(Structures::Node& node, bool max) {
    if (node.IsALeaf()) node.value = max ? 1.0f : -1.0f;
    for (const auto& child : node)
        AsignUtilityFunctionValues(*child, !max);
}

std::shared_ptr<Structures::Node> TreeAlgorithms::Minimax(const std::shared_ptr<Structures::Node>& node,
                                                          int32_t depth, bool max, float alpha, float beta) {
    // A depth cut-off hands back the node with whatever value it holds at that moment.
    if (!node || depth == 0 || node->IsALeaf()) return node;
    // Starts on the first child so that a node whose values all sit at the bound still names a move.
    std::shared_ptr<Structures::Node> chosen = node->Children().front();
    constexpr float bound = 2147483648.0f;
    float best = max ? -bound : bound;
    for (const auto& child : *node) {
        const float v = Minimax(child, depth - 1, !max, alpha, beta)->value;
        if (max) {
            // The comparison needs the old best, so it comes before the update; ties keep the
            // earlier child.
            if (v > best) chosen = child;
            best = std::max(best, v);
            alpha = std::max(alpha, v);
            if (alpha >= beta) break;
        } else {
            if (v < best) chosen = child;
            best = std::min(best, v);
            beta = std::min(beta, v);
            if (beta <= alpha) break;
        }
    }
    // The caller reads the result from the returned child, so the best value is stored there.
    chosen->value = best;
    return chosen;
}

}  // namespace Utilities::AI
