#include "bot/SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/GroundMap.h"
#include "bot/SnowMap.h"
#include "bot/SnowTarget.h"

namespace {

// Plans that lose the car rank below all others.
constexpr float UNSAFE = -1e9f;
// Metres of room short at which a plan certainly loses the car (it is off the ground or in an obstacle).
constexpr float LOST_FOR_SURE = -1.0f;
// A cell's tufts lie within this of its centre: cells this much beyond the plough's reach are looked at.
constexpr float CELL_REACH = 0.36f;
// The car's body (1.1 wide, its blade 1.05 ahead and its tail 0.95 behind the origin) as five circles of
// 0.59 along its length, this far ahead of its origin.
constexpr float BODY[] = {0.85f, 0.45f, 0.05f, -0.35f, -0.75f};
constexpr float BODY_REACH = 0.85f;  // the furthest circle from the origin
// A spin-out starts to count once held this long (the car is still fast before).
constexpr float LEAST_BRAKE = 0.5f;
// How much of a spin-out its snow is counted for.
constexpr float COUNTED_BRAKE = 1.2f;

}  // namespace

const std::vector<SteeringPlanner::Plan>& SteeringPlanner::SimplePlans() {
    static const std::vector<Plan> plans = [] {
        std::vector<Plan> all;
        for (int brake : {-1, 1}) {
            all.push_back({{}, 0, brake});  // spin out now
            for (int input : {-1, 0, 1}) {
                for (float seconds : {0.2f, 0.8f}) {
                    Plan plan{{}, 1, brake};
                    plan.moves[0] = {input, seconds};
                    all.push_back(plan);
                }
            }
        }
        return all;
    }();
    return plans;
}

float SteeringPlanner::Slack(const GroundMap& ground, const glm::vec2& position, const glm::vec2& forward) {
    const float hole = ground.HoleDistance(position) - HOLE_CLEARANCE;
    // Far from every obstacle the middle says it all: no circle of the body is further from it than this.
    const float middle = ground.BlockDistance(position);
    if (middle - BODY_REACH - BLOCK_CLEARANCE >= std::max(hole, 0.0f)) {
        return hole;
    }
    float block = middle;
    for (float ahead : BODY) {
        block = std::min(block, ground.BlockDistance(position + forward * ahead));
    }
    return std::min(hole, block - BLOCK_CLEARANCE);
}

SteeringPlanner::Decision SteeringPlanner::Choose(const Situation& situation, const SnowMap& snow,
                                                  const GroundMap& ground) {
    const std::size_t cells = static_cast<std::size_t>(snow.columns()) * snow.rows();
    if (stamps_.size() != cells) {
        stamps_.assign(cells, 0);
    }
    bestOutcome_ = {false, -std::numeric_limits<float>::infinity()};
    // The last tufts are few and far between: each one missed costs a loop, so the search looks harder.
    const int more = snow.Remaining() <= LAST_SHARE * static_cast<float>(snow.Total()) ? LAST_SEARCH : 1;
    if (kept_) {
        const Plan again = Shifted(*kept_, situation.now - keptAt_);
        Consider(again, situation, snow, ground);
        for (int i = 0; i < VARIATIONS * more; ++i) {
            Consider(Vary(again), situation, snow, ground);
        }
    }
    for (const Plan& plan : SimplePlans()) {
        Consider(plan, situation, snow, ground);
    }
    for (int i = 0; i < FRESH_PLANS * more; ++i) {
        Consider(Fresh(), situation, snow, ground);
    }
    kept_ = best_;
    keptAt_ = situation.now;
    return {best_, bestOutcome_.safe};
}

void SteeringPlanner::Consider(const Plan& plan, const Situation& situation, const SnowMap& snow,
                               const GroundMap& ground) {
    const Outcome outcome = Evaluate(plan, situation, snow, ground);
    if (outcome.score > bestOutcome_.score) {
        best_ = plan;
        bestOutcome_ = outcome;
    }
}

int SteeringPlanner::Plan::InputAt(float seconds) const {
    for (int i = 0; i < count; ++i) {
        if (seconds < moves[i].seconds) {
            return moves[i].input;
        }
        seconds -= moves[i].seconds;
    }
    return brake;
}

SteeringPlanner::Plan SteeringPlanner::Shifted(const Plan& plan, float elapsed) {
    Plan shifted{{}, 0, plan.brake};
    for (int i = 0; i < plan.count; ++i) {
        Move move = plan.moves[i];
        const float used = std::min(elapsed, move.seconds);
        move.seconds -= used;
        elapsed -= used;
        if (move.seconds > 1e-3f) {
            shifted.moves[shifted.count++] = move;
        }
    }
    return shifted;
}

int SteeringPlanner::Roll(int outcomes) { return std::uniform_int_distribution<int>(0, outcomes - 1)(random_); }

float SteeringPlanner::Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

SteeringPlanner::Move SteeringPlanner::AnyMove() { return {Roll(3) - 1, Between(0.1f, 1.0f)}; }

// One to three moves of any side and length: the search does not only refine what it has.
SteeringPlanner::Plan SteeringPlanner::Fresh() {
    Plan plan{{}, 1 + Roll(MOST_MOVES_PER_PLAN), Roll(2) == 0 ? -1 : 1};
    for (int i = 0; i < plan.count; ++i) {
        plan.moves[i] = AnyMove();
    }
    return plan;
}

// One or two random changes: another side for a move, a longer or shorter move, a move more or less, or
// the other side to spin out on.
SteeringPlanner::Plan SteeringPlanner::Vary(const Plan& plan) {
    Plan varied = plan;
    const int changes = 1 + Roll(2);
    for (int c = 0; c < changes; ++c) {
        Move* moves = varied.moves.data();
        const int at = varied.count > 0 ? Roll(varied.count) : 0;
        switch (Roll(5)) {
            case 0:
                if (varied.count > 0) {
                    moves[at].input = (moves[at].input + 2 + Roll(2)) % 3 - 1;  // one of the two other sides
                }
                break;
            case 1:
                if (varied.count > 0) {
                    moves[at].seconds = std::clamp(moves[at].seconds * Between(0.5f, 1.8f), STEP, MOST_MOVES);
                }
                break;
            case 2:
                if (varied.count < MOST_MOVES_PER_PLAN) {
                    const int into = Roll(varied.count + 1);
                    std::copy_backward(moves + into, moves + varied.count, moves + varied.count + 1);
                    moves[into] = AnyMove();
                    ++varied.count;
                }
                break;
            case 3:
                if (varied.count > 0) {
                    std::copy(moves + at + 1, moves + varied.count, moves + at);
                    --varied.count;
                }
                break;
            default:
                varied.brake = -varied.brake;
                break;
        }
    }
    return varied;
}

// What one plan's drive through the forecast has gathered so far.
struct SteeringPlanner::Drive {
    CarMotionModel::State car;
    float time = 0.0f;
    float cleared = 0.0f;                                   // tufts, sooner counting more
    float doubt = std::numeric_limits<float>::infinity();    // the least room left over the doubt
    float least = std::numeric_limits<float>::infinity();    // the least room at all
    float closest = std::numeric_limits<float>::infinity();  // the plough's closest pass by the target
    int sweeps = 0;
};

void SteeringPlanner::Look(Drive& drive, const GroundMap& ground, float extra) {
    const float slack = Slack(ground, drive.car.position, drive.car.Forward()) - extra;
    drive.doubt = std::min(drive.doubt, slack - LEAST_DOUBT - DOUBT_PER_SECOND * drive.time);
    drive.least = std::min(drive.least, slack);
}

void SteeringPlanner::Sweep(Drive& drive, const Situation& situation, const SnowMap& snow, float weight) {
    const glm::vec2 plough = drive.car.position + drive.car.Forward() * situation.plough.forward;
    if (situation.target) {
        drive.closest = std::min(drive.closest, glm::distance(plough, *situation.target));
    }
    drive.cleared += weight * Swept(snow, drive.car, situation.plough) * std::max(0.0f, 1.0f - 0.1f * drive.time);
}

void SteeringPlanner::MakeMoves(Drive& drive, const Plan& plan, const Situation& situation, const SnowMap& snow,
                                const GroundMap& ground) {
    for (int m = 0; m < plan.count; ++m) {
        const Move& move = plan.moves[m];
        for (float left = move.seconds; left > 1e-4f && drive.time < MOST_MOVES; left -= STEP) {
            const float dt = std::min(STEP, left);
            CarMotionModel::Step(drive.car, situation.model, move.input, dt);
            drive.time += dt;
            Look(drive, ground, 0.0f);
            // The plough is two metres wide: a look every other step still sees every tuft it passes.
            if (++drive.sweeps % 2 == 0) {
                Sweep(drive, situation, snow, 1.0f);
            }
        }
    }
}

// Holds the plan's side until the car spins slowly enough; false when it never does within the look.
bool SteeringPlanner::SpinOut(Drive& drive, const Plan& plan, const Situation& situation, const SnowMap& snow,
                              const GroundMap& ground) {
    for (float braking = 0.0f; braking < MOST_BRAKE; braking += STEP) {
        CarMotionModel::Step(drive.car, situation.model, plan.brake, STEP);
        drive.time += STEP;
        Look(drive, ground, 0.0f);
        // Only the start of the spin-out, and more sparsely: it backs the plan up, the moves do the work.
        if (braking < COUNTED_BRAKE && ++drive.sweeps % 3 == 0) {
            Sweep(drive, situation, snow, BRAKE_WEIGHT);
        }
        if (braking >= LEAST_BRAKE && glm::length(drive.car.velocity) < SPINNING) {
            Look(drive, ground, SPIN_ROOM);
            return true;
        }
        if (drive.least < LOST_FOR_SURE) {
            return false;  // no plan is this bad unless all are: how bad is enough
        }
    }
    return false;
}

SteeringPlanner::Outcome SteeringPlanner::Evaluate(const Plan& plan, const Situation& situation, const SnowMap& snow,
                                                   const GroundMap& ground) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    fringe_.clear();
    Drive drive{situation.model.Now()};
    CarMotionModel::Step(drive.car, situation.model, drive.car.input, situation.latency);
    MakeMoves(drive, plan, situation, snow, ground);
    // The way left to the target: from where the moves end, or less if the plough passes closer by it.
    const float ending = situation.target ? TerminalCost(drive.car, situation.plough, *situation.target) : 0.0f;
    if (!SpinOut(drive, plan, situation, snow, ground)) {
        drive.least = std::min(drive.least, LOST_FOR_SURE);
    }
    drive.cleared -= STRANDING_COST * Stranded(snow);
    if (drive.least < 0.0f) {
        return {false, UNSAFE + drive.least * 1e3f + drive.cleared * 1e-3f};
    }
    const float way = situation.target ? std::min(ending, drive.closest) : 0.0f;
    const float prize = drive.closest <= situation.plough.reach ? situation.prize : 0.0f;
    const float keep = plan.FirstInput() == situation.holding ? KEEP_BONUS : 0.0f;
    // Room short of the doubt costs, and the more the further: a close shave ahead is worth a detour.
    return {true, drive.cleared + prize - TERMINAL_WEIGHT * way + keep - DOUBT_COST * std::max(0.0f, -drive.doubt)};
}

float SteeringPlanner::Swept(const SnowMap& snow, const CarMotionModel::State& s, const Plough& plough) {
    const glm::vec2 at = s.position + s.Forward() * plough.forward;
    if (snow.SnowAround(at, plough.reach + CELL_REACH) == 0) {
        return 0.0f;
    }
    float count = 0.0f;
    const float sure = plough.reach * SURE_REACH;
    snow.ForEachCellNear(at, std::max(plough.reach, sure + FRINGE) + CELL_REACH, [&](int cell, int n) {
        if (n <= 0 || stamps_[cell] == stamp_) {
            return;
        }
        const float distance = glm::distance(snow.Centroid(cell), at);
        if (distance <= sure) {
            stamps_[cell] = stamp_;
            count += snow.Weight(cell);
        } else if (distance <= sure + FRINGE) {
            fringe_.push_back(cell);
        }
    });
    return count;
}

// The weight the plan's clearing adds to the snow beside its path, each cell counted once.
float SteeringPlanner::Stranded(const SnowMap& snow) {
    std::sort(fringe_.begin(), fringe_.end());
    fringe_.erase(std::unique(fringe_.begin(), fringe_.end()), fringe_.end());
    float added = 0.0f;
    for (int cell : fringe_) {
        if (stamps_[cell] == stamp_) {
            continue;  // cleared further on
        }
        int lost = 0;
        snow.ForEachNeighbour(cell, [&](int neighbour) { lost += stamps_[neighbour] == stamp_ ? snow.Count(neighbour) : 0; });
        added += snow.WeightWithout(cell, lost) - snow.Weight(cell);
    }
    fringe_.clear();
    return added;
}

float SteeringPlanner::TerminalCost(const CarMotionModel::State& s, const Plough& plough, const glm::vec2& target) {
    const glm::vec2 travel = glm::dot(s.velocity, s.velocity) > 0.01f ? s.velocity : s.Forward();
    return SnowTarget::Cost(s.position + s.Forward() * plough.forward, travel, target);
}
