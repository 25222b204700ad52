#pragma once
#include <memory>
#include <string>

#include "match/objectives/ObjectivesSaveData.h"
#include "persistence/LocalBinarySaving.h"
#include "persistence/SavesFileNames.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"

// The saver of one level's completed objectives, named by the level's objectives id. The record lives
// in the one local file "objectives_v2_<id>.save" whoever plays: signed in or not, there is no cloud
// copy. A missing file gives an empty record.
class ObjectivesSaver : public Utilities::Saves::SaverFactoryWithUserInfo<ObjectivesSaveData> {
public:
    class Local : public Utilities::Saves::LocalBinarySaving<ObjectivesSaveData> {
    public:
        explicit Local(std::string name) : name_(std::move(name)) {}
        std::string FileName() override { return SavesFileNames::Objective(name_); }
        std::shared_ptr<ObjectivesSaveData> DefaultValue() override {
            return std::make_shared<ObjectivesSaveData>();
        }

    private:
        std::string name_;
    };

    explicit ObjectivesSaver(std::string name)
        : name(std::move(name)), local_(std::make_shared<Local>(this->name)) {}

    const std::string name;
    std::shared_ptr<Utilities::Saves::ISave<ObjectivesSaveData>> LocalSaver() override { return local_; }
    std::shared_ptr<Utilities::Saves::ISave<ObjectivesSaveData>> CloudSaver() override { return local_; }

private:
    std::shared_ptr<Local> local_;
};
