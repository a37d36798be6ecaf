// Hard stages that join the hard pool from the thirtieth level on: the tightest lanes and most obstacles.
#include "Outlines.h"
#include "StageCatalogue.h"

namespace stagegen {

// Lane numbers depend on each other. In NeedleFrame a 6 m band inside a width of 30 has its middle
// at (30 - 6) / 2 = 12, which is the spawn's x. Waffle's bars are 18 wide because 30 - 2 * 6 = 18
// just fills the space between the side bands.
std::vector<StageLayout> StageCatalogue::LaterHard() {
    using F = Footprint;
    using Style = StageLayout::CurbStyle;
    // IslandRing's discs do not touch: neighbours at (9.5, -6) and (9.5, 6) are 12 m apart with
    // radii adding up to 11. The Loop repeats the disc centres to join them, so moving an island
    // means changing both. In Spine the inner rectangle ends at x 3 and the outer at 14, which
    // puts spawn and rocks at 8.5, the middle.
    return {
        StageLayout("LaterHard2100_NeedleFrame", 2100)
            .Frame({0, 0}, {30, 44}, 6)
            .Spawn({-12, -10})
            .Cone({-14, -21})
            .Cone({14, -21})
            .Cone({14, 21})
            .Cone({-14, 21})
            .Cone({-9.8f, 15.2f})
            .Cone({9.8f, -15.2f})
            .Curbs(Style::Solid),
        StageLayout("LaterHard2101_IslandRing", 2101)
            .Ground(F::Disc({0, -15.5f}, 5.5f))
            .Ground(F::Disc({9.5f, -6}, 5.5f))
            .Ground(F::Disc({9.5f, 6}, 5.5f))
            .Ground(F::Disc({0, 15.5f}, 5.5f))
            .Ground(F::Disc({-9.5f, 6}, 5.5f))
            .Ground(F::Disc({-9.5f, -6}, 5.5f))
            .Loop({{0, -15.5f}, {9.5f, -6}, {9.5f, 6}, {0, 15.5f}, {-9.5f, 6}, {-9.5f, -6}}, 5)
            .Spawn({-9.5f, -8}),
        StageLayout("LaterHard2102_Waffle", 2102)
            .Frame({0, 0}, {30, 44}, 6)
            .Ground(F::Rect({0, -7}, {18, 5}))
            .Ground(F::Rect({0, 7}, {18, 5}))
            .Spawn({-12, -12})
            .Cone({0, -19})
            .Cone({0, 19})
            .Cone({-7, 0})
            .Cone({7, 0}),
        StageLayout("LaterHard2103_Spine", 2103)
            .Surround(F::Rect({0, 0}, {28, 44}), F::Rect({0, 1}, {6, 30}))
            .Spawn({-8.5f, -17})
            .Rock({-8.5f, -3}, 1.6f)
            .Rock({-8.5f, 10}, 1.6f)
            .Rock({8.5f, 10}, 1.6f)
            .Rock({8.5f, -3}, 1.6f)
            .Cone({0, 19})
            .Cone({0, -18}),
        StageLayout("LaterHard2104_Minefield", 2104)
            .Ground(F::Rect({0, 0}, {26, 40}))
            .Spawn({0, -16})
            .Cones({-9, -8}, {9, -8}, 4)
            .Cones({-6, -2.5f}, {6, -2.5f}, 3)
            .Cones({-9, 3}, {9, 3}, 4)
            .Cones({-6, 8.5f}, {6, 8.5f}, 3)
            .Cones({-9, 14}, {9, 14}, 4),
    };
}

}  // namespace stagegen
