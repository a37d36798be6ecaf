// Medium stages: loops with lanes of seven to ten metres, islands joined by bridges, pits and a few
// obstacles. Every lane is part of a loop or ends where the car has room to swing round.
#include "Outlines.h"
#include "StageCatalogue.h"

namespace stagegen {

// Spawns on ring stages follow from the lane. A band of 8 in a width of 30 has its middle at 11,
// one of 7 at 11.5 and one of 10 at 10, as in Frame, Window and ConeRing. Donut's hole ends at x
// -5 and its ground at -14, so the middle is -9.5; Offset's hole starts at x -3 and its ground at
// -15, which gives -9. Changing an outer size, a hole or a lane width therefore means moving the
// spawn, and obstacles placed from the same middle.
std::vector<StageLayout> StageCatalogue::Medium() {
    using F = Footprint;
    using Style = StageLayout::CurbStyle;
    // Some pieces meet exactly and others overlap, so a resized piece can open a gap. Ladder's
    // rails end at x -7 and 7, just where the 14 m rungs begin and end, and Terraces' 4 m links
    // fill z -9 to -5 and 5 to 9. In Moat the side bridges span x 4 to 10: they overlap the island
    // of radius 5 by 1 m and pass the hole's edge at 9 by another. Dumbbell's discs stop at z -1.5
    // and 1.5, and two bridges from z -4 to 4 carry the way across.
    return {
        StageLayout("Medium100_Frame", 100)
            .Frame({0, 0}, {30, 44}, 8)
            .Spawn({-11, -10})
            .Cone({11, 2})
            .Cone({-2, 18}),
        StageLayout("Medium101_Window", 101)
            .Frame({0, 0}, {30, 44}, 7)
            .Ground(F::Rect({0, 0}, {16, 7}))
            .Spawn({-11.5f, -12})
            .Pond(F::Rect({0, 0}, {6, 2}), "IceDeep"),
        StageLayout("Medium102_DiagonalBridge", 102)
            .Ground(F::Disc({-4.5f, -11.5f}, 9.5f))
            .Ground(F::Disc({4.5f, 11.5f}, 9.5f))
            .Ground(F::Strip({-4.5f, -11.5f}, {4.5f, 11.5f}, 7))
            .Spawn({-4.5f, -16})
            .Pond(F::Disc({-7, -8}, 1.8f))
            .Curbs(Style::Light),
        StageLayout("Medium103_Donut", 103)
            .Surround(F::Rect({0, 0}, {28, 40}), F::Rect({0, 2}, {10, 16}))
            .Spawn({-9.5f, -15})
            .Rock({8, -14}, 1.8f)
            .Rock({9, 15}, 1.8f),
        StageLayout("Medium104_Archipelago", 104)
            .Ground(F::Disc({-7, -12}, 8))
            .Ground(F::Disc({7, -1}, 7.5f))
            .Ground(F::Disc({-5, 12}, 8.5f))
            .Ground(F::Strip({-7, -12}, {7, -1}, 7))
            .Ground(F::Strip({7, -1}, {-5, 12}, 7))
            .Ground(F::Strip({-5, 12}, {-7, -12}, 7))
            .Spawn({-7, -16}),
        StageLayout("Medium105_Ladder", 105)
            .Ground(F::Rect({-11, 0}, {8, 44}))
            .Ground(F::Rect({11, 0}, {8, 44}))
            .Ground(F::Rect({0, -19}, {14, 6}))
            .Ground(F::Rect({0, -5.5f}, {14, 5}))
            .Ground(F::Rect({0, 7.5f}, {14, 5}))
            .Ground(F::Rect({0, 19}, {14, 6}))
            .Spawn({-11, -14})
            .Curbs(Style::Solid),
        StageLayout("Medium106_Octagon", 106)
            .Loop(Outlines::Octagon({0, 0}, {11, 17}, 6), 8)
            .Spawn({-11, -6})
            .Cone({-12.5f, 5})
            .Cone({11, -3})
            .Cone({12.5f, 3}),
        StageLayout("Medium107_Stadium", 107)
            .Loop(Outlines::Octagon({0, 0}, {11, 17.5f}, 8), 7.5f)
            .Spawn({-11, -6})
            .Pond(F::Disc({0, 17.5f}, 1.5f), "IceDeep")
            .Pond(F::Disc({0, -17.5f}, 1.5f), "IceDeep"),
        StageLayout("Medium108_Dumbbell", 108)
            .Ground(F::Disc({0, -11.5f}, 10))
            .Ground(F::Disc({0, 11.5f}, 10))
            .Ground(F::Rect({-5.5f, 0}, {6, 8}))
            .Ground(F::Rect({5.5f, 0}, {6, 8}))
            .Spawn({0, -17})
            .Rock({3, -9}, 2.2f)
            .Rock({-3, 12}, 2.2f)
            .Curbs(Style::Light),
        StageLayout("Medium109_RockGarden", 109)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({0, -16})
            .Rock({-7, -6}, 2)
            .Rock({6, -9}, 1.6f)
            .Rock({0, 2}, 2.4f)
            .Rock({-8, 9}, 1.6f)
            .Rock({8, 7}, 2)
            .Rock({2, 14}, 1.8f),
        StageLayout("Medium110_Chicane", 110)
            .Frame({0, 0}, {30, 44}, 9)
            .Spawn({-9, -14})
            .Blocker({-13, 0}, 4)
            .Blocker({8, 8}, 4)
            .Blocker({13, -4}, 4)
            .Blocker({2, 19.5f}, 3, 90)
            .Pond(F::Rect({13.5f, -4}, {3, 5}), "")
            .Pond(F::Rect({-13.5f, 0}, {3, 5}), "")
            .Pond(F::Rect({7.5f, 8}, {3, 5}), "")
            .Curbs(Style::Solid),
        StageLayout("Medium111_Moat", 111)
            .Surround(F::Rect({0, 0}, {30, 42}), F::Rect({0, 3}, {18, 20}))
            .Ground(F::Disc({0, 3}, 5))
            .Ground(F::Rect({-7, 3}, {6, 6}))
            .Ground(F::Rect({7, 3}, {6, 6}))
            .Spawn({-12, -14})
            .Pond(F::Disc({0, 3}, 1.5f)),
        StageLayout("Medium112_Stripes", 112)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .SnowPath(F::Rect({0, -12}, {26, 4}))
            .SnowPath(F::Rect({0, -4}, {26, 4}))
            .SnowPath(F::Rect({0, 4}, {26, 4}))
            .SnowPath(F::Rect({0, 12}, {26, 4}))
            .Spawn({0, -17})
            .Curbs(Style::Light),
        StageLayout("Medium113_Crescent", 113)
            .Ground(F::Disc({0, 4}, 14.5f))
            .Pad(F::Rect({0, -15}, {8, 12}))
            .Spawn({0, -17})
            .Pond(F::Disc({4, 7}, 7.5f), "IceDeep")
            .Pine({3, 7}),
        StageLayout("Medium114_Gates", 114)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({-5, -16})
            .Barrier({-10, -7}, 4)
            .Barrier({0, -7}, 4)
            .Barrier({10, -7}, 4)
            .Barrier({-5, 4}, 5)
            .Barrier({5, 4}, 5)
            .Barrier({-10, 13}, 4)
            .Barrier({0, 13}, 4)
            .Barrier({10, 13}, 4),
        StageLayout("Medium115_Horseshoe", 115)
            .Ground(F::Disc({0, -9}, 12))
            .Ground(F::Rect({-9, 9}, {10, 20}))
            .Ground(F::Rect({9, 9}, {10, 20}))
            .Ground(F::Rect({0, 19}, {28, 6}))
            .Spawn({0, -15})
            .Pond(F::Disc({0, -9}, 2.5f))
            .Curbs(Style::Light),
        StageLayout("Medium116_Peanut", 116)
            .Ground(F::Disc({0, -11}, 10.5f))
            .Ground(F::Disc({0, 11}, 10.5f))
            .Ground(F::Rect({0, 0}, {8, 8}))
            .Spawn({-4, -17})
            .Rock({0, -11}, 2.5f)
            .Rock({0, 11}, 2.5f),
        StageLayout("Medium117_Offset", 117)
            .Surround(F::Rect({0, 0}, {30, 44}), F::Rect({3, -2}, {12, 26}))
            .Spawn({-9, -12})
            .Pond(F::Rect({3, 16}, {5, 3}))
            .Pond(F::Disc({-9, 2}, 2)),
        StageLayout("Medium118_Terraces", 118)
            .Ground(F::Rect({0, -15}, {28, 12}))
            .Ground(F::Rect({0, 0}, {28, 10}))
            .Ground(F::Rect({0, 15}, {28, 12}))
            .Ground(F::Rect({-8, -7}, {6, 4}))
            .Ground(F::Rect({8, -7}, {6, 4}))
            .Ground(F::Rect({-8, 7}, {6, 4}))
            .Ground(F::Rect({8, 7}, {6, 4}))
            .Spawn({-8, -18}),
        StageLayout("Medium119_ConeRing", 119)
            .Frame({0, 0}, {30, 44}, 10)
            .Spawn({-10, -12})
            .Cones({-10, 2}, {-10, 14}, 3)
            .Cones({10, -8}, {10, 4}, 3)
            .Cone({0, 17})
            .Curbs(Style::Light),
        StageLayout("Medium120_Forks", 120)
            .Frame({0, 0}, {30, 44}, 7)
            .Ground(F::Rect({0, 0}, {7, 30}))
            .Spawn({-11.5f, -12})
            .Pond(F::Rect({0, 0}, {2.5f, 8}), "IceDeep"),
    };
}

}  // namespace stagegen
