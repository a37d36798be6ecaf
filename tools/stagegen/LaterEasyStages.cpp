// Easy stages that join the easy pool from the fifteenth level on: wide ground with a new look.
#include "StageCatalogue.h"

namespace stagegen {

// The number inside a stage's name repeats the id passed beside it, 2000 to 2004 here, so a new
// entry has to set both to keep the pattern.
std::vector<StageLayout> StageCatalogue::LaterEasy() {
    using F = Footprint;
    using Style = StageLayout::CurbStyle;
    // Positions are metres around the origin. In Bell the disc reaches down to z -8.5 and the
    // rectangle up to -6, so they overlap by 2.5 m. Lagoon's ponds stay separate by little:
    // centres (3, 3) and (-2, 8) are 7.07 m apart and the radii add up to 7. The ribbons climb 7 m
    // over 22 m and start 11 m apart, which leaves about 6 m between them.
    return {
        StageLayout("LaterEasy2000_Pinewood", 2000)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({0, -16})
            .Pine({-10, -9})
            .Pine({10, -3})
            .Pine({-9, 8})
            .Pine({9, 12})
            .Pine({-2, 16})
            .Pond(F::Disc({2, 2}, 2.5f)),
        StageLayout("LaterEasy2001_Bell", 2001)
            .Ground(F::Disc({0, 6}, 14.5f))
            .Ground(F::Rect({0, -14}, {22, 16}))
            .Spawn({0, -17})
            .Pond(F::Disc({0, 8}, 3), "IceDeep")
            .Curbs(Style::Light),
        StageLayout("LaterEasy2002_WideCross", 2002)
            .Ground(F::Rect({0, 0}, {30, 18}))
            .Ground(F::Rect({0, 0}, {18, 44}))
            .Spawn({0, -17})
            .Pond(F::Rect({0, 0}, {4, 4}, 45)),
        StageLayout("LaterEasy2003_Lagoon", 2003)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .Spawn({0, -16})
            .Pond(F::Disc({3, 3}, 4), "IceDeep")
            .Pond(F::Disc({-2, 8}, 3), "IceDeep")
            .Pond(F::Disc({6, 9}, 2.5f), "IceDeep")
            .Pine({-7, 2})
            .Pine({10, 15}),
        StageLayout("LaterEasy2004_Ribbons", 2004)
            .Ground(F::Rect({0, 0}, {28, 40}))
            .SnowPath(F::Strip({-11, -15}, {11, -8}, 4.5f))
            .SnowPath(F::Strip({-11, -4}, {11, 3}, 4.5f))
            .SnowPath(F::Strip({-11, 7}, {11, 14}, 4.5f))
            .Spawn({0, -17})
            .Curbs(Style::Solid),
    };
}

}  // namespace stagegen
