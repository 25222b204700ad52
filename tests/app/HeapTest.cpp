/*
 * Exercises a heap of fixed capacity that hands out its greatest item first, and a dictionary with
 * two levels of keys. The heap works on pointers to nodes that the tests own, so a node must stay
 * at its address while it is held. Each node stores its own heap index and compares itself with
 * others by priority. After a priority changes, UpdateItem has to run before the order can be
 * relied on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Heap.h"
#include "app/MultiKeyDictionary.h"

using Utilities::Structures::Heap;
using Utilities::Structures::IHeapItem;

namespace {

struct Node : IHeapItem<Node> {
    explicit Node(int p) : priority(p) {}
    int priority;
    int index = 0;
    int HeapIndex() const override { return index; }
    void SetHeapIndex(int i) override { index = i; }
    // A positive result ranks this node above the other. Plain subtraction is enough for the small
    // priorities here; values far apart could overflow an int.
    int CompareTo(const Node& other) const override { return priority - other.priority; }
};

// Empties the heap as it reads it. The loop asks Count because Pop throws on an empty heap.
std::vector<int> Drain(Heap<Node>& heap) {
    std::vector<int> out;
    while (heap.Count() > 0)
        out.push_back(heap.Pop()->priority);
    return out;
}

TEST(Heap, PopsTheGreatestFirst) {
    std::vector<Node> nodes{Node(5), Node(1), Node(9), Node(3)};
    Heap<Node> heap(4);
    for (auto& n : nodes)
        heap.Add(&n);
    EXPECT_EQ(heap.Count(), 4);
    EXPECT_EQ(heap.Capacity(), 4);
    EXPECT_EQ(Drain(heap), (std::vector<int>{9, 5, 3, 1}));

    std::vector<Node> many;
    for (int p : {4, 8, 15, 16, 23, 42, 7, 7, 0, -3, 11, 2})
        many.emplace_back(p);
    // The vector is complete before an address is taken, since a growing vector moves its nodes
    // and would leave the heap with dangling pointers.
    Heap<Node> big(static_cast<int>(many.size()));
    for (auto& n : many)
        big.Add(&n);
    EXPECT_EQ(Drain(big), (std::vector<int>{42, 23, 16, 15, 11, 8, 7, 7, 4, 2, 0, -3}));
}

TEST(Heap, UpdateItemMovesAChangedItemAndContainsKnowsWhatIsHeld) {
    std::vector<Node> nodes{Node(5), Node(1), Node(9), Node(3)};
    Node stranger(2);
    Heap<Node> heap(8);
    for (auto& n : nodes)
        heap.Add(&n);
    EXPECT_TRUE(heap.Contains(&nodes[1]));
    // The stranger's index is 0, a slot that is in use, so the index alone cannot prove that a
    // node is held.
    EXPECT_FALSE(heap.Contains(&stranger));

    // One item rises from 1 to 20 and another falls from 9 to 0, so UpdateItem has to move items
    // both ways.
    nodes[1].priority = 20;
    heap.UpdateItem(&nodes[1]);
    nodes[2].priority = 0;
    heap.UpdateItem(&nodes[2]);
    Node* top = heap.Pop();
    EXPECT_EQ(top, &nodes[1]);
    EXPECT_FALSE(heap.Contains(top));
    EXPECT_EQ(Drain(heap), (std::vector<int>{5, 3, 0}));

    // The last item out still sits in slot 0 of the array, but it is no longer held.
    Heap<Node> single(1);
    single.Add(&stranger);
    single.Pop();
    EXPECT_FALSE(single.Contains(&stranger));
}

TEST(Heap, AddingToAFullHeapOrPoppingAnEmptyOneThrows) {
    Node a(1), b(2);
    Heap<Node> heap(1);
    EXPECT_THROW(heap.Pop(), std::out_of_range);
    heap.Add(&a);
    EXPECT_THROW(heap.Add(&b), std::length_error);
    // The failed Add leaves the count as it was.
    EXPECT_EQ(heap.Count(), 1);
}

TEST(MultiKeyDictionary, ContainsKeyCreatesNothingWhileTheIndexerCreatesTheInnerDictionary) {
    MultiKeyDictionary<std::string, int, float> table;
    EXPECT_FALSE(table.ContainsKey("weapons", 3));
    EXPECT_TRUE(table.empty());
    // Reading through the indexer is enough to insert an empty inner dictionary, hence the size of
    // 1 below.
    EXPECT_TRUE(table["weapons"].empty());
    EXPECT_EQ(table.size(), 1u);
    table["weapons"][3] = 1.5f;
    EXPECT_TRUE(table.ContainsKey("weapons", 3));
    EXPECT_FALSE(table.ContainsKey("weapons", 4));
}

}  // namespace
