// Easy stages: small open fields with nothing to hit; the later ones lay ice on the field and set cones at its far end.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::Easy() {
    return {
        OpenArena::Make("Easy00_Meadow", 0, 0, 0),
        OpenArena::Make("Easy01_Capsule", 1, 0, 1),
        OpenArena::Make("Easy02_BigL", 2, 0, 2),
        OpenArena::Make("Easy03_Kite", 3, 0, 3),
        OpenArena::Make("Easy04_Plaza", 4, 0, 4),
        OpenArena::Make("Easy05_TwinFields", 5, 0, 5),
        OpenArena::Make("Easy06_Snowman", 6, 0, 6),
        OpenArena::Make("Easy07_WideRing", 7, 0, 7),
        OpenArena::Make("Easy08_Tilted", 8, 1, 8),
        OpenArena::Make("Easy09_Hourglass", 9, 1, 9),
        OpenArena::Make("Easy10_Steps", 10, 1, 10),
        OpenArena::Make("Easy11_Fan", 11, 1, 11),
        OpenArena::Make("Easy12_CutCorners", 12, 1, 12),
        OpenArena::Make("Easy13_TwoIslands", 13, 1, 13),
        OpenArena::Make("Easy14_IceLanes", 14, 1, 14),
        OpenArena::Make("Easy15_Racetrack", 15, 1, 15),
    };
}

}  // namespace stagegen
