#pragma once
#include <memory>

#include "app/Node.h"
#include "platform/core/Component.h"

// Prints a small fixed tree: Preorder logs each node as one ">" per level of depth and its value,
// before its children in order.
class TreeTest : public engine::Component {
public:
    TreeTest();

    std::shared_ptr<Utilities::Structures::Node> tree;

    void Preorder(const Utilities::Structures::Node& node) const;
};
