#pragma once
#include <cstdint>

#include "app/Heap.h"
#include "app/Node.h"

namespace Utilities::AI {

// A place the path finder can stand on. It keeps the costs of the search that reached it last and its
// slot in that search's open heap.
class ASNode : public Structures::Node, public Structures::IHeapItem<ASNode> {
public:
    ASNode() : Structures::Node(0.0f) {}

    int32_t gCost = 0;
    int32_t hCost = 0;

    int32_t fCost() const { return gCost + hCost; }
    virtual bool Walkable() const { return true; }

    int HeapIndex() const override { return heapIndex; }
    void SetHeapIndex(int index) override { heapIndex = index; }
    // The open heap pops the greatest first, so the cheaper node is the greater one; on equal totals the
    // one nearer the target.
    int CompareTo(const ASNode& other) const override {
        if (fCost() != other.fCost()) return fCost() < other.fCost() ? 1 : -1;
        if (hCost != other.hCost) return hCost < other.hCost ? 1 : -1;
        return 0;
    }

private:
    int heapIndex = 0;
};

}  // namespace Utilities::AI
