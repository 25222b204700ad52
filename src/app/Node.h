#pragma once
#include <algorithm>
#include <memory>
#include <vector>

namespace Utilities::Structures {

// A node of a plain value tree. A parent owns its children; a child knows its parent without owning it
// (a parent that goes first leaves its children as roots).
class Node {
public:
    explicit Node(float value = 0.0f) : value(value) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() {
        for (auto& child : children)
            child->parent = nullptr;
    }

    float value;

    Node* Parent() const { return parent; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return children; }

    // Moves the node under this one, as its last child; a node never becomes its own ancestor.
    void Add(const std::shared_ptr<Node>& child) {
        if (!child || IsWithin(*child)) return;
        if (child->parent) {
            auto& siblings = child->parent->children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), child));
        }
        child->parent = this;
        children.push_back(child);
    }

    // The number of ancestors: 0 for a root.
    int Depth() const {
        int depth = 0;
        for (Node* n = parent; n; n = n->parent)
            ++depth;
        return depth;
    }
    int Count() const { return static_cast<int>(children.size()); }
    bool IsALeaf() const { return children.empty(); }

    auto begin() const { return children.begin(); }
    auto end() const { return children.end(); }

private:
    // This node is `node` or one of its descendants.
    bool IsWithin(const Node& node) const {
        for (const Node* n = this; n; n = n->parent) {
            if (n == &node) return true;
        }
        return false;
    }

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
};

}  // namespace Utilities::Structures
