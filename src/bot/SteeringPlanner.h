#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "bot/CarMotionModel.h"

class GroundMap;
class SnowMap;

// Chooses which side to hold by looking ahead through the car's motion model. The car cannot stop: the
// only way to shed its speed is to hold one side until it spins on the spot, which takes it a good twenty
// metres from full speed. So every plan is a few steering moves (hold a side, or none, for a while) and
// then a side held until the car spins, and a plan that does not bring the car to that standstill on the
// ground and clear of obstacles ranks below every plan that does. A plan is worth the snow it clears,
// sooner counting more and a tuft that would be left on its own much more, less the weight its clearing
// adds to the snow it leaves beside its path, less the way it leaves to the target snow (from where its moves end, or the
// closest its plough passes by), less a price for every metre it runs short of the room the forecast's
// doubt asks for. Only the winner's first moves are driven; it is kept and refined from look to look:
// each look tries it again from where the car really is, a few variations of it, a fixed set of simple
// plans and a few made up afresh, so a handful of plans per look add up to a careful search.
class SteeringPlanner {
public:
    static constexpr float STEP = 0.04f;          // seconds per look-ahead step
    static constexpr float MOST_MOVES = 2.5f;     // seconds the moves of a plan may take together
    static constexpr float MOST_BRAKE = 4.0f;     // seconds a spin-out may take
    static constexpr float SPINNING = 7.0f;       // metres per second: the car has shed its speed
    static constexpr float HOLE_CLEARANCE = 0.6f;   // metres from the car's middle to the nearest hole
    // Metres from the circles along the car's body to an obstacle: their radius, the survey's cells and a
    // gap a grazing car still keeps.
    static constexpr float BLOCK_CLEARANCE = 0.87f;
    static constexpr float SPIN_ROOM = 1.0f;        // more room a spinning car needs: it still wanders
    // Metres of room a plan should keep to spare, and more per second looked ahead: the car never quite
    // follows the forecast, and drifts from it the further it looks.
    static constexpr float LEAST_DOUBT = 0.1f;
    static constexpr float DOUBT_PER_SECOND = 0.25f;
    // Tufts a metre of room short of that costs: as much as the weightiest snow of a few cells (a tuft
    // left on its own weighs as much as some 45 amid snow, SnowMap::Weight), so no prize of snow is worth a
    // close shave.
    static constexpr float DOUBT_COST = 900.0f;
    // Tufts a metre of way to the target is worth: the way left where the plan's moves end, or the closest
    // the plough passes by it, if nearer.
    static constexpr float TERMINAL_WEIGHT = 8.0f;
    // The share of the plough's reach within which a plan counts snow as cleared: the car drifts from the
    // forecast, and a tuft the plan only grazes is often left standing on its own.
    static constexpr float SURE_REACH = 0.8f;
    // Metres beyond that within which snow left standing loses neighbours to the plan's clearing, and the
    // tufts a plan costs per unit of weight (SnowMap::Weight) it so adds to the snow it leaves: a plan that
    // strands tufts beside its path pays now for the trip they will take later.
    static constexpr float FRINGE = 1.5f;
    static constexpr float STRANDING_COST = 1.15f;
    static constexpr float BRAKE_WEIGHT = 0.5f;     // the spin-out's snow counts less: it is only a fallback
    static constexpr float KEEP_BONUS = 3.0f;       // tufts: holding on beats a change of equal worth
    static constexpr int VARIATIONS = 8;            // variations of the kept plan tried per look
    static constexpr int FRESH_PLANS = 4;           // plans made up afresh per look
    // Once only this share of the field's snow is left, the search tries this many times the plans.
    static constexpr float LAST_SHARE = 0.05f;
    static constexpr int LAST_SEARCH = 3;
    static constexpr int MOST_MOVES_PER_PLAN = 3;

    // Where the clearing volume sits in front of the car's origin and how far it reaches on the ground.
    struct Plough {
        float forward = 0.95f;
        float reach = 0.95f;
    };

    struct Situation {
        CarMotionModel model;
        Plough plough;
        std::optional<glm::vec2> target;
        float prize = 0.0f;     // tufts the plough reaching the target is worth besides its snow
        int holding = 0;        // the side held now
        float latency = 0.02f;  // seconds the car still drives on its present input
        float now = 0.0f;       // game time of this look
    };

    struct Move {
        int input = 0;
        float seconds = 0.0f;
    };
    struct Plan {
        std::array<Move, MOST_MOVES_PER_PLAN> moves{};
        int count = 0;
        int brake = 1;
        int FirstInput() const { return count > 0 ? moves[0].input : brake; }
        // The side held `seconds` into the plan.
        int InputAt(float seconds) const;
    };

    struct Decision {
        Plan plan;              // to be followed from the look on, until the next look
        bool safe = true;  // the plan reaches a standstill on the ground, clear of obstacles
    };

    Decision Choose(const Situation& situation, const SnowMap& snow, const GroundMap& ground);
    // Forget the kept plan (a new car or field).
    void Reset() { kept_.reset(); }

    // Metres the car at `position` heading along `forward` keeps beyond the clearances (negative: too close).
    static float Slack(const GroundMap& ground, const glm::vec2& position, const glm::vec2& forward);

private:
    struct Outcome {
        bool safe;
        float score;
    };

    struct Drive;

    static const std::vector<Plan>& SimplePlans();
    static void Look(Drive& drive, const GroundMap& ground, float extra);
    void Sweep(Drive& drive, const Situation& situation, const SnowMap& snow, float weight);
    void MakeMoves(Drive& drive, const Plan& plan, const Situation& situation, const SnowMap& snow,
                   const GroundMap& ground);
    bool SpinOut(Drive& drive, const Plan& plan, const Situation& situation, const SnowMap& snow,
                 const GroundMap& ground);
    void Consider(const Plan& plan, const Situation& situation, const SnowMap& snow, const GroundMap& ground);
    Outcome Evaluate(const Plan& plan, const Situation& situation, const SnowMap& snow, const GroundMap& ground);
    Plan Vary(const Plan& plan);
    Plan Fresh();
    int Roll(int outcomes);  // 0 .. outcomes - 1
    float Between(float lo, float hi);
    Move AnyMove();
    static Plan Shifted(const Plan& plan, float elapsed);
    float Swept(const SnowMap& snow, const CarMotionModel::State& s, const Plough& plough);
    float Stranded(const SnowMap& snow);
    static float TerminalCost(const CarMotionModel::State& s, const Plough& plough, const glm::vec2& target);

    std::optional<Plan> kept_;
    float keptAt_ = 0.0f;
    Plan best_;
    Outcome bestOutcome_{};
    std::minstd_rand random_{20240611u};  // its own, so the bot leaves the game's random numbers alone
    std::vector<std::uint32_t> stamps_;    // per snow cell: the plan that counted it last
    std::uint32_t stamp_ = 0;
    std::vector<int> fringe_;  // the cells beside the path of the plan being weighed, maybe left standing
};
