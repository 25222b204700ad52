#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

// Handle of one subscription; pass it back to Unsubscribe.
struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Subscription a, Subscription b) { return a.id == b.id; }
};

// Multicast callback. Subscribing or unsubscribing during a dispatch is safe: a handler added during a
// dispatch is first called by the next one, a handler removed during a dispatch is not called again.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& slot : slots_)
            ReleaseRefBlock(slot->owner);
    }

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }

    // The subscription is dropped once `owner` is destroyed.
    Subscription Subscribe(Object& owner, Handler handler) {
        return Add(std::move(handler), owner.AcquireRefBlock());
    }

    bool Unsubscribe(Subscription handle) {
        for (auto& slot : slots_) {
            if (slot->id == handle.id && !slot->removed) {
                slot->removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& slot : slots_)
            slot->removed = true;
        Compact();
    }

    bool HasSubscribers() const {
        for (auto& slot : slots_) {
            if (Live(*slot)) return true;
        }
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& slot : slots_)
            n += Live(*slot) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = slots_.size();
        struct DepthGuard {
            Event* e;
            ~DepthGuard() {
                --e->depth_;
                e->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < count; ++i) {
            Slot* slot = slots_[i].get();
            if (!Live(*slot)) {
                slot->removed = true;
                continue;
            }
            slot->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        RefBlock* owner;
        bool removed = false;
    };

    static bool Live(const Slot& slot) { return !slot.removed && (!slot.owner || slot.owner->target); }

    Subscription Add(Handler handler, RefBlock* owner) {
        std::unique_ptr<Slot> slot;
        if (spare_.empty()) {
            slot = std::make_unique<Slot>(Slot{++nextId_, std::move(handler), owner});
        } else {
            slot = std::move(spare_.back());
            spare_.pop_back();
            *slot = Slot{++nextId_, std::move(handler), owner};
        }
        Subscription handle{slot->id};
        slots_.push_back(std::move(slot));
        return handle;
    }

    // Drops the removed slots, keeping the order of the others. A dropped slot waits in the spares for
    // the next subscription: events subscribed to again and again (a bullet's hit, once a shot) allocate
    // none once warm.
    void Compact() {
        if (depth_ > 0) return;
        size_t kept = 0;
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = *slots_[i];
            if (!slot.removed && (!slot.owner || slot.owner->target)) {
                if (kept != i) slots_[kept] = std::move(slots_[i]);
                ++kept;
                continue;
            }
            ReleaseRefBlock(slot.owner);
            slot.owner = nullptr;
            slot.handler = nullptr;
            spare_.push_back(std::move(slots_[i]));
        }
        slots_.resize(kept);
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::unique_ptr<Slot>> spare_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};

// An event wired by the designer (listeners set up by a template builder) that also takes listeners
// from code. RemoveAllListeners drops only the listeners added from code.
template <class... Args>
class BoundEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddPersistentListener(Handler handler) { persistent_.Subscribe(std::move(handler)); }
    Subscription AddListener(Handler handler) { return runtime_.Subscribe(std::move(handler)); }
    bool RemoveListener(Subscription handle) { return runtime_.Unsubscribe(handle); }
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t PersistentCount() const { return persistent_.Count(); }
    size_t RuntimeCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
