#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// A generated level in progress: the catalogue name ("<difficulty>:<stage name>") of each stage in play order.
struct LevelSaveData {
    std::vector<std::string> Stages;

    static constexpr auto Fields() { return std::tuple{engine::Field("Stages", &LevelSaveData::Stages)}; }
};
