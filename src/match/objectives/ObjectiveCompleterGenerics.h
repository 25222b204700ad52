#pragma once
#include <memory>
#include <stdexcept>

#include "match/objectives/ObjectiveCompleter.h"

// A completer of one objective kind T: the objective is kept as its own kind in Info.
template <class T>
class ObjectiveCompleterGenerics : public ObjectiveCompleter {
public:
    std::shared_ptr<T> Info;

    ObjectiveCompleter& Setup(std::shared_ptr<ObjectiveBaseInfo> objective) override {
        auto typed = std::dynamic_pointer_cast<T>(objective);
        if (!typed) throw std::invalid_argument("the objective is not of the completer's kind");
        ObjectiveCompleter::Setup(std::move(objective));
        Info = std::move(typed);
        return *this;
    }
};
