// The stages of the first two levels, never drawn by the generator. The first level is the tutorial:
// wide roads with markings and nothing to hit.
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::NonGenerator() {
    using F = Footprint;
    return {
        StageLayout("First300_StraightRoad", 300)
            .Ground(F::Rect({0, 0}, {18, 42}))
            .Spawn({0, -17.5f})
            .Road({{0, -14.5f}, {0, 20}}, 12),
        StageLayout("First301_GentleBend", 301)
            .Path({{-5, -21}, {-5, -6}, {5, 6}, {5, 21}}, 14)
            .Spawn({-5, -17.5f})
            .Road({{-5, -14.5f}, {-5, -6}, {5, 6}, {5, 20}}, 10),
        StageLayout("First302_FrozenPond", 302)
            .Ground(F::Rect({0, 0}, {26, 36}))
            .Spawn({0, -14.5f})
            .Pond(F::Disc({0, 3}, 3)),
    };
}

}  // namespace stagegen
