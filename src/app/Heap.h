#pragma once
#include <stdexcept>
#include <vector>

namespace Utilities::Structures {

// An item of a Heap: it knows its own position there, so the heap finds it without a search.
template <class T>
class IHeapItem {
public:
    virtual ~IHeapItem() = default;
    virtual int HeapIndex() const = 0;
    virtual void SetHeapIndex(int index) = 0;
    // Negative, zero or positive as this item comes after, with, or before `other`.
    virtual int CompareTo(const T& other) const = 0;
};

// A binary max-heap of fixed capacity over items owned elsewhere: the item that compares greatest comes
// out first.
template <class T>
class Heap {
public:
    explicit Heap(int capacity) : items(static_cast<size_t>(capacity > 0 ? capacity : 0), nullptr) {}

    void Add(T* item) {
        if (currentItemCount >= Capacity()) throw std::length_error("Heap is full");
        item->SetHeapIndex(currentItemCount);
        items[static_cast<size_t>(currentItemCount)] = item;
        SortUp(item);
        ++currentItemCount;
    }

    T* Pop() {
        if (currentItemCount == 0) throw std::out_of_range("Heap is empty");
        T* first = items[0];
        --currentItemCount;
        items[0] = items[static_cast<size_t>(currentItemCount)];
        items[0]->SetHeapIndex(0);
        SortDown(items[0]);
        return first;
    }

    // After the item's priority changed.
    void UpdateItem(T* item) {
        SortUp(item);
        SortDown(item);
    }

    // Only the items held now: a popped item is not contained even where its old slot still shows it.
    bool Contains(const T* item) const {
        const int index = item->HeapIndex();
        return index >= 0 && index < currentItemCount && items[static_cast<size_t>(index)] == item;
    }

    int Count() const { return currentItemCount; }
    int Capacity() const { return static_cast<int>(items.size()); }

private:
    void SortUp(T* item) {
        while (true) {
            T* parent = items[static_cast<size_t>((item->HeapIndex() - 1) / 2)];
            if (item->CompareTo(*parent) > 0) {
                Swap(item, parent);
            } else {
                return;
            }
        }
    }

    void SortDown(T* item) {
        while (true) {
            const int left = item->HeapIndex() * 2 + 1;
            if (left >= currentItemCount) return;
            const int right = left + 1;
            int swapIndex = left;
            if (right < currentItemCount &&
                items[static_cast<size_t>(left)]->CompareTo(*items[static_cast<size_t>(right)]) < 0) {
                swapIndex = right;
            }
            T* child = items[static_cast<size_t>(swapIndex)];
            if (item->CompareTo(*child) < 0) {
                Swap(item, child);
            } else {
                return;
            }
        }
    }

    void Swap(T* a, T* b) {
        items[static_cast<size_t>(a->HeapIndex())] = b;
        items[static_cast<size_t>(b->HeapIndex())] = a;
        const int aIndex = a->HeapIndex();
        a->SetHeapIndex(b->HeapIndex());
        b->SetHeapIndex(aIndex);
    }

    std::vector<T*> items;
    int currentItemCount = 0;
};

}  // namespace Utilities::Structures
