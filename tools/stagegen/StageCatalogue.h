#pragma once
#include <string>
#include <vector>

#include "StageLayout.h"

namespace stagegen {

// One catalogue folder under content/Stages and the stages stagegen writes into it.
struct StageList {
    std::string folder;
    std::vector<StageLayout> stages;
};

// Every stage of the game, by catalogue list. Each list's layouts live in a file of their own
// (EasyStages.cpp, MediumStages.cpp, ...); add a stage by appending a layout there.
class StageCatalogue {
public:
    static std::vector<StageList> Lists();

private:
    static std::vector<StageLayout> Easy();
    static std::vector<StageLayout> Medium();
    static std::vector<StageLayout> Hard();
    static std::vector<StageLayout> NonGenerator();
    static std::vector<StageLayout> LaterEasy();
    static std::vector<StageLayout> LaterHard();
    static std::vector<StageLayout> Special();
};

}  // namespace stagegen
