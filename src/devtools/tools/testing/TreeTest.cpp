/*
 * Builds a tree from a flat parent table in the constructor; Preorder walks it by recursion.
 */
#include "devtools/tools/testing/TreeTest.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

#include "platform/core/Log.h"

using Utilities::Structures::Node;

namespace {

struct Shape {
    float value;
    int parent;  // index into the table; -1 for the root
};

// Fifteen nodes over four levels.
constexpr Shape kTree[] = {
    {0, -1}, {-1, 0}, {3, 0},  {2, 0}, {5, 1},  {1, 1}, {-6, 1}, {-4, 2},
    {9, 2},  {7, 3},  {-3, 3}, {8, 4}, {-2, 4}, {6, 7}, {-5, 8},
};

}  // namespace

TreeTest::TreeTest() {
    std::shared_ptr<Node> nodes[std::size(kTree)];
    for (size_t i = 0; i < std::size(kTree); ++i) {
        nodes[i] = std::make_shared<Node>(kTree[i].value);
        // A parent must stand before its children in the table, because its node has to exist
        // here. The entry {6, 7} at index 13 goes under index 7, the node of value -4.
        if (kTree[i].parent >= 0) nodes[kTree[i].parent]->Add(nodes[i]);
    }
    tree = nodes[0];
}

void TreeTest::Preorder(const Node& node) const {
    // At Depth() 3 the value 6 is logged as ">>>6".
    engine::Log::Info(fmt::format("{}{}", std::string(static_cast<size_t>(node.Depth()), '>'), node.value));
    for (const auto& child : node)
        Preorder(*child);
}
