// Hard stages: the narrowest fields that still leave room for the widest turn, with patches further apart and obstacles at both ends.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

// Builds the hard list with one OpenArena::Make call per stage. The name does not affect the
// layout, but it becomes the file name, so two equal names in this list make WriteList fail.
std::vector<StageLayout> StageCatalogue::Hard() {
    // Difficulty goes from 2 to 3 halfway, while the variant is the id less 200. Hard210 has (10 /
    // 6 + 10 + 3) % 3 = 2, a field tilted by -5 degrees, and 10 % 6 = 4, a snow rectangle turned
    // by -30.
    return {
        OpenArena::Make("Hard200_NarrowFrame", 200, 2, 0),
        OpenArena::Make("Hard201_Ladder", 201, 2, 1),
        OpenArena::Make("Hard202_FourIslands", 202, 2, 2),
        OpenArena::Make("Hard203_Slalom", 203, 2, 3),
        OpenArena::Make("Hard204_Pits", 204, 2, 4),
        OpenArena::Make("Hard205_BentBridge", 205, 2, 5),
        OpenArena::Make("Hard206_Crossfire", 206, 2, 6),
        OpenArena::Make("Hard207_Boulders", 207, 2, 7),
        OpenArena::Make("Hard208_ThinBridges", 208, 2, 8),
        OpenArena::Make("Hard209_OctagonSlalom", 209, 2, 9),
        OpenArena::Make("Hard210_Diamond", 210, 3, 10),
        OpenArena::Make("Hard211_Gauntlet", 211, 3, 11),
        OpenArena::Make("Hard212_Panes", 212, 3, 12),
        OpenArena::Make("Hard213_Rocky", 213, 3, 13),
        OpenArena::Make("Hard214_MoatCross", 214, 3, 14),
        OpenArena::Make("Hard215_Pinball", 215, 3, 15),
        OpenArena::Make("Hard216_OctagonBarriers", 216, 3, 16),
        OpenArena::Make("Hard217_TwinOctagons", 217, 3, 17),
        OpenArena::Make("Hard218_Keyhole", 218, 3, 18),
        OpenArena::Make("Hard219_Corridors", 219, 3, 19),
    };
}

}  // namespace stagegen
