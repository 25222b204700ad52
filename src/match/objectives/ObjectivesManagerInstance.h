#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ObjectiveCompleter;
class ObjectivesManager;

// The objectives of the open story level during its match: one completer (a child object) for every
// objective not completed yet. When the level is won, every completer is asked whether its objective was
// met, and the ids completed for the first time are saved.
class ObjectivesManagerInstance : public engine::Component {
public:
    std::shared_ptr<ObjectivesManager> Manager;
    std::vector<std::string> CompletedThisTime;  // in completion order
    std::vector<engine::Ref<ObjectiveCompleter>> Completers;

    void OnCreated() override;
    void Setup(std::shared_ptr<ObjectivesManager> manager);
    void HandleLevelCompletion(bool win);
    void HandleObjectiveCompletion(const std::string& objectiveId);
};
