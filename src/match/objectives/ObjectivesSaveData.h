/*
 * Defines the record in which a level's completed objective ids are saved.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"

// The stored ids of one level's completed objectives.
struct ObjectivesSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "ObjectivesManager+Data";
    // Repeats the name given to the list in Fields, so the two have to be renamed together.
    static constexpr std::string_view BinaryArrays[] = {"completedObjectives"};
    std::vector<std::string> completedObjectives;
    template <class V>
    void Fields(V& v) {
        v("completedObjectives", completedObjectives);
        SaveDataBase::Fields(v);
    }
};
