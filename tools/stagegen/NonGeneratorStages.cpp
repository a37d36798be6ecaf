// The stages of the first two levels, never drawn by the generator. The first level is the tutorial:
// a wide field with a road marked on it, the snow on the road, and nothing to hit.
#include "OpenArena.h"
#include "StageCatalogue.h"

namespace stagegen {

std::vector<StageLayout> StageCatalogue::NonGenerator() {
    using F = Footprint;
    return {
        StageLayout("First300_StraightRoad", 300)
            .Ground(F::Rect({0, 0}, {28, 42}))
            .Spawn({0, -17.5f})
            .SnowPath(F::Rect({0, -3.5f}, {6, 13}))
            .Road({{0, -14.5f}, {0, 20}}, 12),
        StageLayout("First301_GentleBend", 301)
            .Ground(F::Rect({0, 0}, {28, 42}))
            .Spawn({0, -17.5f})
            .SnowPath(F::Strip({0, -8}, {4, 4}, 3.5f))
            .SnowPath(F::Strip({4, 4}, {4, 14}, 3.5f))
            .Road({{0, -14.5f}, {0, -8}, {4, 4}, {4, 20}}, 10),
        OpenArena::Make("First302_FrozenPond", 302, 0, 0).Pond(F::Disc({0, 2}, 2.0f)),
    };
}

}  // namespace stagegen
