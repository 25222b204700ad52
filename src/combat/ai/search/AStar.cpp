#include "combat/ai/search/AStar.h"

#include <algorithm>
#include <unordered_set>

namespace Utilities::AI {

std::optional<AStar::Path> AStar::FindPath(const NodePtr& start, const NodePtr& target) {
    if (!start || !target) return std::nullopt;
    // The start leaves whatever tree an earlier search built, so no link left from that search can make
    // a node its own ancestor here; it is a root again when the search ends.
    Structures::Node searchRoot;
    searchRoot.Add(start);

    Structures::Heap<ASNode> open(MaxNodes());
    std::unordered_set<const ASNode*> closed;
    // The heap holds bare pointers: these keep every node it has seen alive until the search ends.
    std::vector<NodePtr> seen{start};
    open.Add(start.get());

    while (open.Count() > 0) {
        ASNode* node = open.Pop();
        closed.insert(node);
        if (node == target.get()) return RetracePath(start, target);

        for (const NodePtr& neighbour : GetNeighbors(*node)) {
            if (!neighbour || closed.count(neighbour.get())) continue;
            if (!neighbour->Walkable() && neighbour != start && neighbour != target) continue;
            const int32_t cost = node->gCost + GetDistance(*node, *neighbour);
            const bool queued = open.Contains(neighbour.get());
            if (queued && cost >= neighbour->gCost) continue;
            neighbour->gCost = cost;
            neighbour->hCost = GetDistance(*neighbour, *target);
            node->Add(neighbour);
            if (queued) {
                open.UpdateItem(neighbour.get());
            } else {
                seen.push_back(neighbour);
                open.Add(neighbour.get());
            }
        }
    }
    return std::nullopt;
}

AStar::Path AStar::RetracePath(const NodePtr& start, const NodePtr& end) {
    if (!start || !end) return {};
    std::vector<const Structures::Node*> chain;
    const Structures::Node* current = end.get();
    for (; current && current != start.get(); current = current->Parent())
        chain.push_back(current);
    if (!current) return {};
    // Parents own their children: walk back down from the start to pick up each owning pointer.
    Path path{start};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto& children = path.back()->Children();
        const auto child =
            std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == *it; });
        auto node = std::dynamic_pointer_cast<ASNode>(*child);
        if (!node) return {};
        path.push_back(std::move(node));
    }
    return path;
}

}  // namespace Utilities::AI
