// Hard stages that join the hard pool from level 31: the hardest fields.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::LaterHard() {
    return {
        OpenArena::Make("LaterHard2100_NeedleFrame", 2100, 3, 0),
        OpenArena::Make("LaterHard2101_IslandRing", 2101, 3, 1),
        OpenArena::Make("LaterHard2102_Waffle", 2102, 3, 2),
        OpenArena::Make("LaterHard2103_Spine", 2103, 3, 3),
        OpenArena::Make("LaterHard2104_Minefield", 2104, 3, 4),
    };
}

}  // namespace stagegen
