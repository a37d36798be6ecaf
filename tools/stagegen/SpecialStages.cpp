// Challenge stages: one stage per challenge level, each with a twist of its own: snow in patterns,
// obstacle courses, island rings and walled corridors.
#include "Outlines.h"
#include "StageCatalogue.h"

namespace stagegen {

namespace {

using F = Footprint;
using Style = StageLayout::CurbStyle;

// The standard open field of 28 x 40 metres with the car at its bottom.
StageLayout Field(const char* name, int id) {
    // The ground spans x -14 to 14 and z -20 to 20, which leaves 4 m behind the spawn.
    return StageLayout(name, id).Ground(F::Rect({0, 0}, {28, 40})).Spawn({0, -16});
}

// Square snow patches of `size` on alternate cells of a grid `step` apart, its first cell at `first`.
StageLayout& Checkers(StageLayout& stage, glm::vec2 first, int columns, int rows, float step, float size) {
    for (int r = 0; r < rows; ++r) {
        // Starting at the row's parity shifts odd rows by one cell. Five columns give cells 0, 2,
        // 4 in even rows and 1, 3 in odd ones.
        for (int c = r % 2; c < columns; c += 2) {
            stage.SnowPath(F::Rect(first + glm::vec2(c * step, r * step), {size, size}));
        }
    }
    // Hands back the caller's own stage, so calls can be chained on it and the stage must outlive
    // them.
    return stage;
}

// Cones on a grid, every other row shifted half a step so that no straight line runs through.
StageLayout& ConeGrid(StageLayout& stage, glm::vec2 first, int columns, int rows, glm::vec2 step) {
    for (int r = 0; r < rows; ++r) {
        const float shift = r % 2 == 0 ? 0.0f : step.x * 0.5f;
        // A shifted row has one cone fewer so that it stays inside the width of the full rows.
        // With one column the odd rows are empty.
        const int count = r % 2 == 0 ? columns : columns - 1;
        for (int c = 0; c < count; ++c) {
            stage.Cone(first + glm::vec2(shift + c * step.x, r * step.y));
        }
    }
    return stage;
}

// `count` obstacles of one kind evenly round a circle, the first at `startDegrees`.
StageLayout& Ring(StageLayout& stage, glm::vec2 centre, float radius, int count, float startDegrees,
                  StageLayout::ObstacleKind kind) {
    for (const glm::vec2& at : Outlines::Polygon(centre, radius, count, startDegrees)) {
        // Kinds other than Pine become cones. The result is dropped because the call is made for
        // its effect on `stage`.
        kind == StageLayout::ObstacleKind::Pine ? stage.Pine(at) : stage.Cone(at);
    }
    return stage;
}

}  // namespace

// Stages are appended in id order, 3000 upwards. Those that need a helper or a loop are built in a
// named local inside its own block, since the helpers take a non-const reference and cannot bind
// to a temporary; the others are written as one chain.
std::vector<StageLayout> StageCatalogue::Special() {
    using Kind = StageLayout::ObstacleKind;
    std::vector<StageLayout> stages;
    {
        StageLayout s("Challenge3000_Bullseye", 3000);
        // The pad reaches up to z -9. At its side, x 4, the disc's edge lies at about z -9.9, so
        // the two overlap over the pad's full width.
        s.Ground(F::Disc({0, 4}, 14.5f)).Pad(F::Rect({0, -15}, {8, 12})).Spawn({0, -17.5f}).Rock({0, 4}, 2.2f);
        // Eight cones on radius 8 stand 45 degrees and about 6.1 m apart, the first at (0, 12).
        stages.push_back(Ring(s, {0, 4}, 8, 8, 90, Kind::Cone).Curbs(Style::Light));
    }
    {
        StageLayout s = Field("Challenge3001_ConeGrid", 3001);
        // Full rows have cones at x -9, -3, 3 and 9, shifted ones at -6, 0 and 6: 18 cones over
        // five rows. The helper returns a reference to `s`, so the vector gets a copy.
        stages.push_back(ConeGrid(s, {-9, -8}, 4, 5, {6, 6}));
    }
    // The closest patches have centres 11.4 m apart, so about 2.4 m stays free between their
    // edges.
    stages.push_back(Field("Challenge3002_SnowBlobs", 3002)
                         .SnowPath(F::Disc({-7, -8}, 4.5f))
                         .SnowPath(F::Disc({7, -6}, 4.5f))
                         .SnowPath(F::Disc({0, 3}, 4.5f))
                         .SnowPath(F::Disc({-7, 12}, 4.5f))
                         .SnowPath(F::Disc({7, 13}, 4.5f))
                         .Curbs(Style::Light));
    // The islands end at z -3.5 and 3.5, while the bridge runs from -5 to 5. The extra length is
    // needed because the discs curve away: at the bridge's sides they end at about z -4 and 4.
    stages.push_back(StageLayout("Challenge3003_LongBridge", 3003)
                         .Ground(F::Disc({0, -12.5f}, 9))
                         .Ground(F::Disc({0, 12.5f}, 9))
                         .Ground(F::Rect({0, 0}, {6, 10}))
                         .Spawn({0, -17})
                         .Cone({-4, 12.5f})
                         .Cone({4, 12.5f}));
    {
        StageLayout s = Field("Challenge3004_Checkers", 3004);
        // Patches lie at x -10, 0, 10 and -5, 5 in turn, from z -10 to 15. At 4.5 m in 5 m cells
        // they do not touch at the corners.
        stages.push_back(Checkers(s, {-10, -10}, 5, 6, 5, 4.5f).Curbs(Style::Solid));
    }
    // The loops' facing sides run along z -2.5 and 2.5. At 7 m wide they reach 3.5 m to either
    // side and share the strip from z -1 to 1, where the cone stands. The spawn lies on the lower
    // side's line, z -18.5.
    stages.push_back(StageLayout("Challenge3005_FigureEight", 3005)
                         .Loop(Outlines::Octagon({0, -10.5f}, {11, 8}, 4.5f), 7)
                         .Loop(Outlines::Octagon({0, 10.5f}, {11, 8}, 4.5f), 7)
                         .Spawn({-6, -18.5f}, 90)
                         .Cone({0, 0}));
    {
        StageLayout s = Field("Challenge3006_PineForest", 3006);
        // The points are spelled as glm::vec2 because the loop has to deduce the list's element
        // type, which bare braces do not give.
        for (glm::vec2 at : {glm::vec2(-8, -8), glm::vec2(4, -10), glm::vec2(9, -4), glm::vec2(-4, -2), glm::vec2(-9, 4),
                             glm::vec2(5, 5), glm::vec2(0, 11), glm::vec2(-8, 14), glm::vec2(9, 15)}) {
            s.Pine(at);
        }
        stages.push_back(s.Curbs(Style::Light));
    }
    // Rocks are 8 m apart in a row, and the middle row is shifted by 4 m so that it faces the gaps
    // of the other two.
    stages.push_back(Field("Challenge3007_RockRows", 3007)
                         .Rock({-10, -7}, 1.6f)
                         .Rock({-2, -7}, 1.6f)
                         .Rock({6, -7}, 1.6f)
                         .Rock({-6, 1}, 1.6f)
                         .Rock({2, 1}, 1.6f)
                         .Rock({10, 1}, 1.6f)
                         .Rock({-10, 9}, 1.6f)
                         .Rock({-2, 9}, 1.6f)
                         .Rock({6, 9}, 1.6f));
    // The spawn's x is the middle of the narrow band: (30 - 5.5) / 2 = 12.25.
    stages.push_back(StageLayout("Challenge3008_NarrowRing", 3008)
                         .Frame({0, 0}, {30, 44}, 5.5f)
                         .Spawn({-12.25f, -10})
                         .Cone({-14, -21})
                         .Cone({14, 21})
                         .Pine({0, 0})
                         .Curbs(Style::Solid));
    // Ground and spawn share the yaw of -14 and must be changed together. Turned back into the
    // rectangle, the spawn lies about 1.4 m beside the middle line and 14 m below the centre.
    stages.push_back(StageLayout("Challenge3009_Tilted", 3009)
                         .Ground(F::Rect({0, 0}, {20, 38}, -14))
                         .Spawn({2, -14}, -14)
                         .Cones({-5, -5}, {6, -7}, 2)
                         .Cones({-4, 8}, {6, 6}, 3));
    // The discs begin 4.5 m from the middle line and the upright arm ends at 3, so a 1.5 m strip
    // stays between them.
    stages.push_back(Field("Challenge3010_SnowCross", 3010)
                         .SnowPath(F::Rect({0, 0}, {26, 6}))
                         .SnowPath(F::Rect({0, 0}, {6, 36}))
                         .SnowPath(F::Disc({-8, -10}, 3.5f))
                         .SnowPath(F::Disc({8, -10}, 3.5f))
                         .SnowPath(F::Disc({-8, 11}, 3.5f))
                         .SnowPath(F::Disc({8, 11}, 3.5f))
                         .Curbs(Style::Light));
    {
        StageLayout s("Challenge3011_IslandHexagon", 3011);
        // One list serves both the islands and the loop that joins them, so the path runs through
        // the island centres.
        const std::vector<glm::vec2> ring{{0, -15}, {10, -6}, {10, 6}, {0, 15}, {-10, 6}, {-10, -6}};
        for (const glm::vec2& at : ring) {
            // The two ends of the ring, at x 0, get larger islands because they also carry a rock.
            // The exact comparison works as the coordinates are literal zeros.
            s.Ground(F::Disc(at, at.x == 0 ? 6.5f : 5));
        }
        stages.push_back(s.Loop(ring, 5.5f).Spawn({-10, -8}).Rock({0, 15}, 1.4f).Rock({0, -15}, 1.4f));
    }
    stages.push_back(Field("Challenge3012_Gates", 3012)
                         .Barrier({-8.5f, -6}, 7)
                         .Barrier({8.5f, -6}, 7)
                         .Barrier({0, 7}, 12)
                         .Cone({-10, 14})
                         .Cone({10, 14}));
    // The 17 x 3.2 rectangles share their centres with the Blockers and have to move with them.
    // They cover x -14 to 3 and -3 to 14, so the way past is 11 m wide, first on the right and
    // then on the left.
    stages.push_back(StageLayout("Challenge3013_Corridors", 3013)
                         .Ground(F::Rect({0, 0}, {28, 42}))
                         .Spawn({-4, -16.5f}, 90)
                         .Blocker({-5.5f, -7}, 17)
                         .Blocker({5.5f, 7}, 17)
                         .Pond(F::Rect({-12.5f, -7}, {3.5f, 7}), "")
                         .Pond(F::Rect({12.5f, 7}, {3.5f, 7}), "")
                         .Pond(F::Rect({-5.5f, -7}, {17, 3.2f}), "")
                         .Pond(F::Rect({5.5f, 7}, {17, 3.2f}), "")
                         .Pond(F::Disc({8, -14}, 2))
                         .Pond(F::Disc({-8, 14}, 2))
                         .Curbs(Style::Solid));
    // The hole ends at x 6 and the ground at 14, so 10 is the middle of a side lane; the spawn and
    // the rock use it. The hole's centre at z 1 leaves 12 m below it and 10 m above.
    stages.push_back(StageLayout("Challenge3014_DonutPit", 3014)
                         .Surround(F::Rect({0, 0}, {28, 42}), F::Rect({0, 1}, {12, 20}))
                         .Spawn({-10, -16})
                         .Cone({-12.5f, 10})
                         .Rock({10, 6}, 1.6f)
                         .Cone({-6, 16})
                         .Cone({6, -14}));
    // The rails' inner sides lie at x -8 and 8, exactly where the 16 m rungs end. Widths have to
    // change together or a gap opens.
    stages.push_back(StageLayout("Challenge3015_Ladder", 3015)
                         .Ground(F::Rect({-11.5f, 0}, {7, 44}))
                         .Ground(F::Rect({11.5f, 0}, {7, 44}))
                         .Ground(F::Rect({0, -19}, {16, 6}))
                         .Ground(F::Rect({0, -7}, {16, 5}))
                         .Ground(F::Rect({0, 5}, {16, 5}))
                         .Ground(F::Rect({0, 17}, {16, 5}))
                         .Spawn({-11.5f, -14})
                         .Cone({-11.5f, 0})
                         .Cone({11.5f, 10}));
    // The two middle strips spread apart to the right: their centre lines are 4 m apart at x -11
    // and 16 m at x 11, with the pine midway.
    stages.push_back(Field("Challenge3016_Ribbons", 3016)
                         .SnowPath(F::Strip({-11, -12}, {11, -16}, 3.5f))
                         .SnowPath(F::Strip({-11, -2}, {11, -8}, 3.5f))
                         .SnowPath(F::Strip({-11, 2}, {11, 8}, 3.5f))
                         .SnowPath(F::Strip({-11, 16}, {11, 12}, 3.5f))
                         .Pine({0, 0}));
    // The fields stop at z -3 and 3, and the links run from -4 to 4, so they overlap by 1 m at
    // both ends.
    stages.push_back(StageLayout("Challenge3017_TwinFields", 3017)
                         .Ground(F::Rect({0, -12}, {28, 18}))
                         .Ground(F::Rect({0, 12}, {28, 18}))
                         .Ground(F::Rect({-9, 0}, {6, 8}))
                         .Ground(F::Rect({9, 0}, {6, 8}))
                         .Spawn({-9, -17})
                         .Cones({-7, -11}, {7, -11}, 2)
                         .Cones({-6, 12}, {6, 12}, 3));
    // The spokes span x 3 to 10. They overlap the island of radius 5 by 2 m and reach past 8.25,
    // the inner side of a 6.5 m band around 11.5.
    stages.push_back(StageLayout("Challenge3018_OctagonIsland", 3018)
                         .Loop(Outlines::Octagon({0, 0}, {11.5f, 18}, 6), 6.5f)
                         .Ground(F::Disc({0, 0}, 5))
                         .Ground(F::Rect({-6.5f, 0}, {7, 5}))
                         .Ground(F::Rect({6.5f, 0}, {7, 5}))
                         .Spawn({-11.5f, -8})
                         .Pond(F::Disc({0, 0}, 1.5f), "IceDeep"));
    // Side cones stand 2 m to one side or the other of the lane's middle at x 11 and -11; those at
    // z 19 and -19 are 1.5 m outside the middle at 17.5.
    stages.push_back(StageLayout("Challenge3019_OctagonSlalom", 3019)
                         .Loop(Outlines::Octagon({0, 0}, {11, 17.5f}, 5), 8)
                         .Spawn({-11, -8})
                         .Cone({-13, 8})
                         .Cone({13, -4})
                         .Cone({9, 4})
                         .Cone({-4, 19})
                         .Cone({4, -19})
                         .Curbs(Style::Light));
    // Uprights and cross bars leave four openings of 5 x 9 m, from x 3 to 8 and z 4 to 13 on the
    // upper right. The uprights end at z -13 and 13, just where the outer bars begin.
    stages.push_back(StageLayout("Challenge3020_Panes", 3020)
                         .Ground(F::Rect({0, -17.5f}, {28, 9}))
                         .Ground(F::Rect({0, 17.5f}, {28, 9}))
                         .Ground(F::Rect({0, 0}, {28, 8}))
                         .Ground(F::Rect({-11, 0}, {6, 26}))
                         .Ground(F::Rect({11, 0}, {6, 26}))
                         .Ground(F::Rect({0, 0}, {6, 26}))
                         .Spawn({-6, -17.5f}, 90)
                         .Rock({8, 17}, 1.4f)
                         .Rock({-8, -17}, 1.4f));
    {
        StageLayout s = Field("Challenge3021_Diamonds", 3021);
        // A square of 3.5 m turned by 45 degrees reaches about 2.5 m from its centre along the
        // axes. The middle one's lower tip is near z -0.5, and the cone at z -1 stands right
        // before it.
        for (glm::vec2 at : {glm::vec2(-7, -6), glm::vec2(7, -6), glm::vec2(0, 2), glm::vec2(-7, 10), glm::vec2(7, 10)}) {
            s.Pond(F::Rect(at, {3.5f, 3.5f}, 45), "IceDeep");
        }
        stages.push_back(s.Cone({0, -1}).Cone({0, 10}).Curbs(Style::Solid));
    }
    // The pad goes up to z -4. At its sides the disc's edge is near z -6.2, so the entry overlaps
    // by about 2 m.
    stages.push_back(StageLayout("Challenge3022_Keyhole", 3022)
                         .Ground(F::Disc({0, 7}, 13.5f))
                         .Pad(F::Rect({0, -13}, {6, 18}))
                         .Spawn({0, -18})
                         .Rock({0, 7}, 2.4f)
                         .Pine({-7, 12})
                         .Pine({7, 12})
                         .Pine({0, -1}));
    // The rectangle is as wide as the discs, 24 m, and ends at their centres, so the straight
    // sides run into the round ends without a step.
    stages.push_back(StageLayout("Challenge3023_Capsule", 3023)
                         .Ground(F::Rect({0, 0}, {24, 18}))
                         .Ground(F::Disc({0, -9}, 12))
                         .Ground(F::Disc({0, 9}, 12))
                         .Spawn({0, -15})
                         .Barrier({-6, -3}, 6)
                         .Barrier({6, 4}, 6)
                         .Barrier({0, 12}, 4, 90));
    // Across a 9 m side lane, x -15 to -6, a 3 m rectangle at -13.5 leaves 6 m on the inner side,
    // and the one at -7.5 leaves 6 m on the outer side. That makes the free way change sides.
    stages.push_back(StageLayout("Challenge3024_Chicane", 3024)
                         .Frame({0, 0}, {30, 44}, 9)
                         .Spawn({-8.5f, -12})
                         .Blocker({-13, -5}, 4)
                         .Blocker({-8, 8}, 4)
                         .Blocker({8, -8}, 4)
                         .Blocker({13, 5}, 4)
                         .Blocker({0, 20}, 4, 90)
                         .Blocker({0, -15}, 4, 90)
                         .Pond(F::Rect({-13.5f, -5}, {3, 5}), "")
                         .Pond(F::Rect({13, 5}, {4, 5}), "")
                         .Pond(F::Rect({0, -14}, {5, 4}), "")
                         .Pond(F::Rect({-7.5f, 8}, {3, 5}), "")
                         .Pond(F::Rect({7.5f, -8}, {3, 5}), ""));
    {
        StageLayout s = Field("Challenge3025_SnowRing", 3025);
        // Ten points on radius 10 are about 6.2 m apart and the discs 6 m wide, so the ring of
        // snow has narrow gaps.
        for (const glm::vec2& at : Outlines::Polygon({0, 2}, 10, 10, 90)) {
            s.SnowPath(F::Disc(at, 3));
        }
        stages.push_back(s.Rock({0, 2}, 2.4f).Curbs(Style::Light));
    }
    // The strips run from island centre to island centre, which ties their ends to the discs. They
    // are needed: the first two islands are 17.7 m apart and their radii add up to 16.5.
    stages.push_back(StageLayout("Challenge3026_ThreeIslands", 3026)
                         .Ground(F::Disc({-6.5f, -12}, 8.5f))
                         .Ground(F::Disc({6.5f, 0}, 8))
                         .Ground(F::Disc({-6, 12.5f}, 8.5f))
                         .Ground(F::Strip({-6.5f, -12}, {6.5f, 0}, 5.5f))
                         .Ground(F::Strip({6.5f, 0}, {-6, 12.5f}, 5.5f))
                         .Ground(F::Strip({-6, 12.5f}, {-6.5f, -12}, 5.5f))
                         .Spawn({-6.5f, -17})
                         .Rock({6.5f, 0}, 2));
    // Columns 4 m wide at a spacing of 6 leave 2 m lanes around x -6, 0 and 6. The cones stand in
    // line with those lanes.
    stages.push_back(Field("Challenge3027_Columns", 3027)
                         .SnowPath(F::Rect({-9, 2}, {4, 32}))
                         .SnowPath(F::Rect({-3, 2}, {4, 32}))
                         .SnowPath(F::Rect({3, 2}, {4, 32}))
                         .SnowPath(F::Rect({9, 2}, {4, 32}))
                         .Cone({0, 19})
                         .Cone({-6, -14})
                         .Cone({6, -14}));
    // The pieces share the whole lower left part; only x 4 to 14 above z -3 is cut out of the full
    // rectangle.
    stages.push_back(StageLayout("Challenge3028_BigL", 3028)
                         .Ground(F::Rect({-5, 0}, {18, 42}))
                         .Ground(F::Rect({0, -12}, {28, 18}))
                         .Spawn({-5, -17})
                         .Cones({-9, -4}, {-9, 16}, 4)
                         .Cones({-1, -1}, {-1, 15}, 3)
                         .Cones({4, -16}, {12, -16}, 3)
                         .Cones({4, -8}, {12, -8}, 3));
    // The middle piece runs from z -6 to 6 and overlaps the lower and upper ones by 2 m. They are
    // shifted 5 m left and right, which makes the steps.
    stages.push_back(StageLayout("Challenge3029_Steps", 3029)
                         .Ground(F::Rect({-5, -13}, {20, 18}))
                         .Ground(F::Rect({0, 0}, {28, 12}))
                         .Ground(F::Rect({5, 13}, {20, 18}))
                         .Spawn({-5, -17})
                         .Rock({-10, -8}, 1.6f)
                         .Rock({0, 0}, 1.8f)
                         .Rock({10, 9}, 1.6f)
                         .Pine({-10, 2})
                         .Pine({9, -2}));
    // The cross bar is 16 wide, which is 30 - 2 * 7, and the corner cones stand 1.5 m in from both
    // outer sides.
    stages.push_back(StageLayout("Challenge3030_Window", 3030)
                         .Frame({0, 0}, {30, 44}, 7)
                         .Ground(F::Rect({0, 0}, {16, 7}))
                         .Spawn({-11.5f, -12})
                         .Cone({-13.5f, -20.5f})
                         .Cone({13.5f, -20.5f})
                         .Cone({13.5f, 20.5f})
                         .Cone({-13.5f, 20.5f})
                         .Cone({-9, 2.5f})
                         .Cone({9, -2.5f})
                         .Curbs(Style::Light));
    // The discs end 1 m apart, at z -0.5 and 0.5, so the rectangle alone forms the 12 m waist.
    stages.push_back(StageLayout("Challenge3031_Hourglass", 3031)
                         .Ground(F::Disc({0, -11}, 10.5f))
                         .Ground(F::Disc({0, 11}, 10.5f))
                         .Ground(F::Rect({0, 0}, {12, 10}))
                         .Spawn({0, -16})
                         .Barrier({-3.5f, -9.5f}, 3.5f, 45)
                         .Barrier({3.5f, -9.5f}, 3.5f, -45)
                         .Barrier({-4, 12}, 3.5f, -45)
                         .Barrier({4, 12}, 3.5f, 45));
    stages.push_back(StageLayout("Challenge3032_Pinball", 3032)
                         .Ground(F::Disc({0, 4}, 14.5f))
                         .Pad(F::Rect({0, -15}, {7, 12}))
                         .Spawn({0, -17.5f})
                         .Rock({-5, 5}, 1.8f)
                         .Rock({5, 5}, 1.8f)
                         .Rock({0, 12}, 1.8f)
                         .Cone({-9, 11})
                         .Cone({9, 11})
                         .Cone({0, -2})
                         .Cone({-10, -1})
                         .Cone({10, -1}));
    // The middle bridge spans x -5 to 5, and the side strips' inner edges are at -4.75 and 4.75.
    // Only 0.25 m overlaps, so narrower strips would cut it off.
    stages.push_back(StageLayout("Challenge3033_FourIslands", 3033)
                         .Ground(F::Disc({-8, -14.5f}, 7))
                         .Ground(F::Disc({8, -14.5f}, 7))
                         .Ground(F::Disc({8, 14.5f}, 7))
                         .Ground(F::Disc({-8, 14.5f}, 7))
                         .Ground(F::Strip({-8, -14.5f}, {8, -14.5f}, 6.5f))
                         .Ground(F::Strip({8, -14.5f}, {8, 14.5f}, 6.5f))
                         .Ground(F::Strip({8, 14.5f}, {-8, 14.5f}, 6.5f))
                         .Ground(F::Strip({-8, 14.5f}, {-8, -14.5f}, 6.5f))
                         .Ground(F::Rect({0, 0}, {10, 7}))
                         .Spawn({-8, -17})
                         .Rock({-11, 14.5f}, 1.4f)
                         .Rock({11, -14.5f}, 1.4f)
                         .Curbs(Style::Light));
    {
        StageLayout s("Challenge3034_Snowman", 3034);
        // The calls change `s` itself, so their result can be dropped. The discs overlap from z
        // 0.5 to 7.
        s.Ground(F::Disc({0, -7}, 14)).Ground(F::Disc({0, 11}, 10.5f)).Spawn({0, -15});
        // Six pines on a circle stand one radius, 8 m, apart, the first at (8, -5).
        stages.push_back(Ring(s, {0, -5}, 8, 6, 0, Kind::Pine).Pond(F::Disc({0, 12}, 2.5f)));
    }
    // The cone pairs run slantwise over the lane's middle, from 2 m on one side of x -10 or 10 to
    // 2 m on the other.
    stages.push_back(StageLayout("Challenge3035_Racetrack", 3035)
                         .Loop(Outlines::Octagon({0, 0}, {10, 17}, 5), 9)
                         .Spawn({-10, -6})
                         .Cones({-12, 4}, {-8, 12}, 2)
                         .Cones({8, -12}, {12, -4}, 2)
                         .Cone({0, 17})
                         .Cone({0, -17})
                         .Curbs(Style::Solid));
    // The pond's centre is 5 m from the disc's. With radius 7.5 it reaches 12.5 m of 14.5, so the
    // rim is 2 m at its narrowest and 12 m opposite.
    stages.push_back(StageLayout("Challenge3036_Crescent", 3036)
                         .Ground(F::Disc({0, 4}, 14.5f))
                         .Pad(F::Rect({0, -15}, {8, 12}))
                         .Spawn({0, -17})
                         .Pond(F::Disc({-4, 7}, 7.5f), "IceDeep")
                         .Pine({-4, 7})
                         .Pine({8, 12})
                         .Pine({9, -2}));
    // The pieces follow the spiral from outside in, and each begins where the one before ends: the
    // bottom ends at z -10, the right arm runs from there to 14, and the top starts at 14.
    // Resizing one breaks the line.
    stages.push_back(Field("Challenge3037_SnowSpiral", 3037)
                         .SnowPath(F::Rect({0, -12}, {24, 4}))
                         .SnowPath(F::Rect({10, 2}, {4, 24}))
                         .SnowPath(F::Rect({0, 16}, {24, 4}))
                         .SnowPath(F::Rect({-10, 5}, {4, 18}))
                         .SnowPath(F::Rect({-1, -4}, {14, 4}))
                         .SnowPath(F::Rect({4, 3}, {4, 10}))
                         .Pond(F::Disc({-2, 5}, 2))
                         .Curbs(Style::Solid));
    // Ground, spawn and both walls have the same numbers as in Corridors; the cones and the second
    // round pond differ.
    stages.push_back(StageLayout("Challenge3038_Maze", 3038)
                         .Ground(F::Rect({0, 0}, {28, 42}))
                         .Spawn({-4, -16.5f}, 90)
                         .Blocker({-5.5f, -7}, 17)
                         .Blocker({5.5f, 7}, 17)
                         .Pond(F::Rect({-5.5f, -7}, {17, 3.2f}), "")
                         .Pond(F::Rect({5.5f, 7}, {17, 3.2f}), "")
                         .Cone({-1, -12})
                         .Cone({1, 2})
                         .Cone({4, 12})
                         .Pond(F::Disc({8, -14}, 2))
                         .Pond(F::Disc({-9, 14}, 2))
                         .Curbs(Style::Light));
    return stages;
}

}  // namespace stagegen
