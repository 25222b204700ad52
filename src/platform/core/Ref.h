#pragma once
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace engine {

// The one way to hold another scene object or component. Reads as empty once the target has been
// destroyed, so "does it still exist" is simply `if (ref)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        Object* object = target ? ToObject(target) : nullptr;
        block_ = object ? object->AcquireRefBlock() : nullptr;
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : block_(other.block_) {
        if (block_) ++block_->holders;
    }
    Ref(Ref&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() { ReleaseRefBlock(block_); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Ref copy(other);
            std::swap(block_, copy.block_);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    Ref& operator=(T* target) { return *this = Ref(target); }
    Ref& operator=(std::nullptr_t) {
        Ref().Swap(*this);
        return *this;
    }

    T* Get() const {
        if (!block_ || !block_->target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(block_->target);
        } else {
            return dynamic_cast<T*>(block_->target);  // an interface a component implements
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The target as another class of the same object hierarchy, or empty.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Swap(Ref& other) noexcept { std::swap(block_, other.block_); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static Object* ToObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object*>(target);
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    RefBlock* block_ = nullptr;
};

}  // namespace engine
