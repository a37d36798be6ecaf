// Medium stages: narrower fields, some round or tilted, with ice and obstacles at the ends and in the corners.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::Medium() {
    // The first four play in the first five levels: the quickest patterns of snow.
    return {
        OpenArena::Make("Medium100_Frame", 100, 1, 4),
        OpenArena::Make("Medium101_Window", 101, 1, 11),
        OpenArena::Make("Medium102_DiagonalBridge", 102, 1, 5),
        OpenArena::Make("Medium103_Donut", 103, 1, 10),
        OpenArena::Make("Medium104_Archipelago", 104, 1, 5),
        OpenArena::Make("Medium105_Ladder", 105, 1, 6),
        OpenArena::Make("Medium106_Octagon", 106, 1, 7),
        OpenArena::Make("Medium107_Stadium", 107, 1, 8),
        OpenArena::Make("Medium108_Dumbbell", 108, 1, 9),
        OpenArena::Make("Medium109_RockGarden", 109, 1, 10),
        OpenArena::Make("Medium110_Chicane", 110, 1, 11),
        OpenArena::Make("Medium111_Moat", 111, 2, 12),
        OpenArena::Make("Medium112_Stripes", 112, 2, 13),
        OpenArena::Make("Medium113_Crescent", 113, 2, 14),
        OpenArena::Make("Medium114_Gates", 114, 2, 15),
        OpenArena::Make("Medium115_Horseshoe", 115, 2, 16),
        OpenArena::Make("Medium116_Peanut", 116, 2, 17),
        OpenArena::Make("Medium117_Offset", 117, 2, 18),
        OpenArena::Make("Medium118_Terraces", 118, 2, 19),
        OpenArena::Make("Medium119_ConeRing", 119, 2, 20),
        OpenArena::Make("Medium120_Forks", 120, 2, 21),
    };
}

}  // namespace stagegen
