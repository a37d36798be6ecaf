#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class GroundMap;
class SnowMap;

// The snow the bot heads for when none lies on its way: the cell with the most snow around it for the
// way to it, a turn counting as distance for a fast car, so snow ahead wins over snow as near behind, and
// each tuft weighed by how alone it stands (SnowMap::Weight), so a stray tuft is fetched while it is near
// instead of being hunted at the end. The choice is kept until a clearly better one turns up, so the car does not
// swing between two patches. Snow deep under an obstacle is never chosen (no plough reaches it), and when
// the car has spent a while near its target without clearing any snow, the patch around the target is
// left alone for a time, so one patch the car cannot get at does not hold up the rest (while nothing else
// is left, it is tried again all the same). The same goes, after longer, for a target the car gets no nearer
// to clearing from wherever it is: snow on the far side of a wall is near as the crow flies only.
class SnowTarget {
public:
    static constexpr float TURN_COST = 4.0f;  // metres per radian of turning, for a car at least this fast:
    static constexpr float FAST = 10.0f;      // metres per second
    static constexpr float KEEP = 0.75f;         // a new target must be worth this much more than the kept one
    static constexpr float PATCH_RADIUS = 1.0f;  // metres around a cell whose snow blocks make its patch
    static constexpr float COST_OFFSET = 5.0f;   // metres added to every way: the nearest cell wins by no infinity
    static constexpr float OUT_OF_REACH = 0.8f;  // metres inside an obstacle beyond which no plough reaches
    static constexpr float GIVE_UP = 4.0f;       // seconds near the target without any snow cleared
    static constexpr float NEAR = 4.0f;          // metres from the target that count as near
    static constexpr float LEAVE_FOR = 20.0f;    // seconds the patch around the target is then left alone
    static constexpr float LEAVE_RADIUS = 2.5f;  // metres around the target that make that patch
    static constexpr float STALL = 20.0f;        // seconds one target may go without losing any of its snow

    // Picks again at time `now` from `position` travelling along `travel` (need not be unit length); none
    // when no snow is left that is worth going for.
    std::optional<glm::vec2> Pick(const SnowMap& snow, const GroundMap& ground, const glm::vec2& position,
                                  const glm::vec2& travel, float now);
    // A new field: forget the target and what was left alone.
    void Reset();

    static float Cost(const glm::vec2& position, const glm::vec2& travel, const glm::vec2& point);

private:
    static float Value(const SnowMap& snow, int cell, float cost);
    bool Worth(const SnowMap& snow, const GroundMap& ground, int cell, float now) const;
    void LeavePatch(const SnowMap& snow, float now);
    int Best(const SnowMap& snow, const GroundMap& ground, const glm::vec2& position, const glm::vec2& travel,
             float now, bool evenLeftAlone) const;
    void Watch(const SnowMap& snow, const glm::vec2& position, float now);
    void WatchStall(const SnowMap& snow, float now);

    int cell_ = -1;
    int remaining_ = -1;     // the field's snow at the last pick
    float lastPick_ = 0.0f;
    float nearFor_ = 0.0f;   // seconds spent near the target since snow was last cleared
    int stallCell_ = -1;     // the target whose patch's snow is watched, and that snow
    int stallSnow_ = 0;
    float stallSince_ = 0.0f;  // when that target was chosen or its patch last lost snow
    std::vector<float> leftUntil_;  // per snow cell: left alone until then
};
