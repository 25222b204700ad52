#pragma once
#include <deque>
#include <optional>
#include <utility>

namespace engine::services {

// Scripted answers of a service stand-in, in the order they were added. Each outcome has `times`: how
// many matching calls it answers (0: every call). The first outcome that matches a call is used up by it.
template <class Outcome>
class OutcomeQueue {
public:
    void Add(Outcome outcome) { outcomes_.push_back(std::move(outcome)); }
    void Clear() { outcomes_.clear(); }
    bool Empty() const { return outcomes_.empty(); }

    template <class Match>
    std::optional<Outcome> Take(Match&& matches) {
        for (auto it = outcomes_.begin(); it != outcomes_.end(); ++it) {
            if (!matches(*it)) continue;
            Outcome outcome = *it;
            if (it->times == 1) {
                outcomes_.erase(it);
            } else if (it->times > 1) {
                --it->times;
            }
            return outcome;
        }
        return std::nullopt;
    }

private:
    std::deque<Outcome> outcomes_;
};

}  // namespace engine::services
