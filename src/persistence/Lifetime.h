#pragma once
#include <memory>
#include <utility>

namespace Utilities::Saves {

// Answers of the saved-games service arrive frames later; a store wraps its handlers in Guard so that
// an answer arriving after the store is gone is dropped instead of reaching a destroyed object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class F>
    auto Guard(F handler) const {
        return [alive = std::weak_ptr<const char>(token_), handler = std::move(handler)](auto&&... args) {
            if (alive.lock()) handler(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

// Calls `f` when it is set.
template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace Utilities::Saves
