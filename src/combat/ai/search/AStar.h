#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combat/ai/search/ASNode.h"

namespace Utilities::AI {

// A* over nodes a subclass lays out: it says who neighbours whom, how far apart two nodes are and how many
// nodes the open heap can hold at once. The path found is also left in the nodes as a tree rooted at the
// start (each node's parent is the node it was reached from).
class AStar {
public:
    using NodePtr = std::shared_ptr<ASNode>;
    using Path = std::vector<NodePtr>;

    virtual ~AStar() = default;

    virtual std::vector<NodePtr> GetNeighbors(const ASNode& node) = 0;
    virtual int32_t GetDistance(const ASNode& a, const ASNode& b) = 0;
    virtual int32_t MaxNodes() const = 0;

    // The nodes from start to target, both included, or none when the target cannot be reached.
    std::optional<Path> FindPath(const NodePtr& start, const NodePtr& target);
    // The chain of parents from end back to start, start first; empty when end does not descend from start.
    static Path RetracePath(const NodePtr& start, const NodePtr& end);
};

}  // namespace Utilities::AI
