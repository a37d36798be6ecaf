/*
 * Pairs each stage folder name with the layouts from its own function, building them afresh on a
 * call.
 */
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageList> StageCatalogue::Lists() {
    return {
        {"0Easy", Easy()},
        {"1Medium", Medium()},
        {"2Hard", Hard()},
        {"3NonGenerator", NonGenerator()},
        {"20LaterEasyStages", LaterEasy()},
        {"21LaterHardStages", LaterHard()},
        {"30SpecialStages", Special()},
    };
}

}  // namespace stagegen
