// Challenge stages: the three harder kinds of field in turn.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

// Builds the challenge list from the same OpenArena recipe as the other lists. The last two
// arguments, difficulty and variant, decide the layout between them; words such as Maze or
// Racetrack in a name change nothing. To alter a stage, change those numbers or chain more
// StageLayout calls onto Make's result.
std::vector<StageLayout> StageCatalogue::Special() {
    // The variant is the id less 3000, and the difficulty is variant % 3 + 1. Since the snow
    // pattern is variant % 6, each pattern stays tied to one difficulty: pattern 5 comes only at
    // difficulty 3. The field shape mixes both numbers: 3000 gives (0 + 0 + 1) % 3 = 1, a capsule;
    // 3001 gives (0 + 1 + 2) % 3 = 0, a rectangle; 3002 gives (0 + 2 + 3) % 3 = 2, a tilted field.
    return {
        OpenArena::Make("Challenge3000_Bullseye", 3000, 1, 0),
        OpenArena::Make("Challenge3001_ConeGrid", 3001, 2, 1),
        OpenArena::Make("Challenge3002_SnowBlobs", 3002, 3, 2),
        OpenArena::Make("Challenge3003_LongBridge", 3003, 1, 3),
        OpenArena::Make("Challenge3004_Checkers", 3004, 2, 4),
        OpenArena::Make("Challenge3005_FigureEight", 3005, 3, 5),
        OpenArena::Make("Challenge3006_PineForest", 3006, 1, 6),
        OpenArena::Make("Challenge3007_RockRows", 3007, 2, 7),
        OpenArena::Make("Challenge3008_NarrowRing", 3008, 3, 8),
        OpenArena::Make("Challenge3009_Tilted", 3009, 1, 9),
        OpenArena::Make("Challenge3010_SnowCross", 3010, 2, 10),
        OpenArena::Make("Challenge3011_IslandHexagon", 3011, 3, 11),
        OpenArena::Make("Challenge3012_Gates", 3012, 1, 12),
        OpenArena::Make("Challenge3013_Corridors", 3013, 2, 13),
        OpenArena::Make("Challenge3014_DonutPit", 3014, 3, 14),
        OpenArena::Make("Challenge3015_Ladder", 3015, 1, 15),
        OpenArena::Make("Challenge3016_Ribbons", 3016, 2, 16),
        OpenArena::Make("Challenge3017_TwinFields", 3017, 3, 17),
        OpenArena::Make("Challenge3018_OctagonIsland", 3018, 1, 18),
        OpenArena::Make("Challenge3019_OctagonSlalom", 3019, 2, 19),
        OpenArena::Make("Challenge3020_Panes", 3020, 3, 20),
        OpenArena::Make("Challenge3021_Diamonds", 3021, 1, 21),
        OpenArena::Make("Challenge3022_Keyhole", 3022, 2, 22),
        OpenArena::Make("Challenge3023_Capsule", 3023, 3, 23),
        OpenArena::Make("Challenge3024_Chicane", 3024, 1, 24),
        OpenArena::Make("Challenge3025_SnowRing", 3025, 2, 25),
        OpenArena::Make("Challenge3026_ThreeIslands", 3026, 3, 26),
        OpenArena::Make("Challenge3027_Columns", 3027, 1, 27),
        OpenArena::Make("Challenge3028_BigL", 3028, 2, 28),
        OpenArena::Make("Challenge3029_Steps", 3029, 3, 29),
        OpenArena::Make("Challenge3030_Window", 3030, 1, 30),
        OpenArena::Make("Challenge3031_Hourglass", 3031, 2, 31),
        OpenArena::Make("Challenge3032_Pinball", 3032, 3, 32),
        OpenArena::Make("Challenge3033_FourIslands", 3033, 1, 33),
        OpenArena::Make("Challenge3034_Snowman", 3034, 2, 34),
        OpenArena::Make("Challenge3035_Racetrack", 3035, 3, 35),
        OpenArena::Make("Challenge3036_Crescent", 3036, 1, 36),
        OpenArena::Make("Challenge3037_SnowSpiral", 3037, 2, 37),
        OpenArena::Make("Challenge3038_Maze", 3038, 3, 38),
    };
}

}  // namespace stagegen
