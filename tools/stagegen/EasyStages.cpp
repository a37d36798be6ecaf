// Easy stages: wide ground with room to swing the car round anywhere, few hazards.
#include "Outlines.h"
#include "StageCatalogue.h"

namespace stagegen {

// Each entry pairs a name with its ID, and the two digits in the name repeat that ID, from 0 to
// 15. StageChecker wants an ID to be unique within its list and inside the list's range, so a new
// stage needs an unused number. Every layout gets a floor (Ground, Frame or Loop) and a spawn
// point at negative z. For the runway check, keep 12 m straight ahead of the spawn free of drops
// and obstacles, with 1 m to spare at the sides.
std::vector<StageLayout> StageCatalogue::Easy() {
    using F = Footprint;
    using Style = StageLayout::CurbStyle;
    // Floors are joined by overlapping. Taking a Rect's second pair as full width and depth, the
    // two fields of Easy05_TwinFields cover z -21 to -2 and 2 to 21; the 12 by 6 piece spans -3 to
    // 3 and bites 1 m into both. Shrinking its depth below 4 would open a gap. Related numbers
    // must move together: the spawn at x -9.5 in Easy07_WideRing is the middle of an 11 m band
    // from -15 to -4, and Easy08_Tilted gives its ground and its spawn the same 12.
    return {
        StageLayout("Easy00_Meadow", 0)
            .Ground(F::Rect({0, 0}, {26, 38}))
            .Spawn({0, -15})
            .Pond(F::Disc({-6, 6}, 2.2f))
            .Pond(F::Disc({6, -3}, 1.8f)),
        StageLayout("Easy01_Capsule", 1)
            .Ground(F::Rect({0, 0}, {24, 18}))
            .Ground(F::Disc({0, -9}, 12))
            .Ground(F::Disc({0, 9}, 12))
            .Spawn({0, -15})
            .Pond(F::Rect({0, 2}, {3, 8}))
            .Curbs(Style::Light),
        StageLayout("Easy02_BigL", 2)
            .Ground(F::Rect({-5, 0}, {18, 42}))
            .Ground(F::Rect({0, -12}, {28, 18}))
            .Spawn({-5, -17})
            .Pond(F::Disc({8, -12}, 2.5f))
            .Rock({9, -18}, 1.6f),
        StageLayout("Easy03_Kite", 3)
            .Ground(F::Rect({0, 2}, {21, 21}, 45))
            .Pad(F::Rect({0, -16}, {10, 12}))
            .Spawn({0, -18})
            .Pond(F::Rect({0, 2}, {4, 4}, 45), "IceDeep"),
        StageLayout("Easy04_Plaza", 4)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({0, -16})
            .Pond(F::Rect({-6, -4}, {3, 3}))
            .Pond(F::Rect({6, -4}, {3, 3}))
            .Pond(F::Rect({-6, 8}, {3, 3}))
            .Pond(F::Rect({6, 8}, {3, 3}))
            .Curbs(Style::Solid),
        StageLayout("Easy05_TwinFields", 5)
            .Ground(F::Rect({0, -11.5f}, {28, 19}))
            .Ground(F::Rect({0, 11.5f}, {28, 19}))
            .Ground(F::Rect({0, 0}, {12, 6}))
            .Spawn({0, -17}),
        StageLayout("Easy06_Snowman", 6)
            .Ground(F::Disc({0, -7}, 14))
            .Ground(F::Disc({0, 11}, 10.5f))
            .Spawn({0, -15})
            .Pond(F::Disc({0, 12}, 2))
            .Pine({8, -8})
            .Curbs(Style::Light),
        StageLayout("Easy07_WideRing", 7)
            .Frame({0, 0}, {30, 42}, 11)
            .Spawn({-9.5f, -12}),
        StageLayout("Easy08_Tilted", 8)
            .Ground(F::Rect({0, 0}, {22, 40}, 12))
            .Spawn({-3, -14}, 12)
            .Pond(F::Disc({1, 4}, 2.5f))
            .Cone({5, -6}),
        StageLayout("Easy09_Hourglass", 9)
            .Ground(F::Disc({0, -11}, 10.5f))
            .Ground(F::Disc({0, 11}, 10.5f))
            .Ground(F::Rect({0, 0}, {12, 10}))
            .Spawn({0, -16})
            .Curbs(Style::Solid),
        StageLayout("Easy10_Steps", 10)
            .Ground(F::Rect({-5, -13}, {20, 18}))
            .Ground(F::Rect({0, 0}, {28, 12}))
            .Ground(F::Rect({5, 13}, {20, 18}))
            .Spawn({-5, -17})
            .Pond(F::Disc({-9, 2}, 2)),
        StageLayout("Easy11_Fan", 11)
            .Ground(F::Disc({0, 4}, 14.5f))
            .Pad(F::Rect({0, -15}, {9, 12}))
            .Spawn({0, -17})
            .Pond(F::Disc({0, 5}, 3)),
        StageLayout("Easy12_CutCorners", 12)
            .Ground(F::Rect({0, 0}, {20, 40}))
            .Ground(F::Rect({0, 0}, {28, 30}))
            .Spawn({0, -16})
            .Rock({-9, 10}, 1.5f)
            .Rock({9, -10}, 1.5f),
        StageLayout("Easy13_TwoIslands", 13)
            .Ground(F::Disc({0, -11}, 10))
            .Ground(F::Disc({0, 11.5f}, 9.5f))
            .Ground(F::Strip({0, -4}, {0, 5}, 10))
            .Spawn({0, -16}),
        StageLayout("Easy14_IceLanes", 14)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({0, -16})
            .Pond(F::Rect({-5, 3}, {2, 24}))
            .Pond(F::Rect({5, 3}, {2, 24}))
            .Curbs(Style::Light),
        StageLayout("Easy15_Racetrack", 15)
            .Loop(Outlines::Octagon({0, 0}, {10, 17}, 5), 9)
            .Spawn({-10, -6}),
    };
}

}  // namespace stagegen
