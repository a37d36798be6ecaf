#include "core/SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>

#include "core/GroundMap.h"
#include "core/SnowMap.h"
#include "core/SnowTarget.h"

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
    float slack = ground.HoleDistance(position) - HOLE_CLEARANCE;
    for (float ahead : BODY) {
        slack = std::min(slack, ground.BlockDistance(position + forward * ahead) - BLOCK_CLEARANCE);
    }
    return slack;
}

bool SteeringPlanner::Safe(const GroundMap& ground, const glm::vec2& position, const glm::vec2& forward, float room) {
    return Slack(ground, position, forward) >= room;
}

SteeringPlanner::Decision SteeringPlanner::Choose(const Situation& situation, const SnowMap& snow,
                                                  const GroundMap& ground) {
    const std::size_t cells = static_cast<std::size_t>(snow.columns()) * snow.rows();
    if (stamps_.size() != cells) {
        stamps_.assign(cells, 0);
    }
    bestOutcome_ = {false, 0.0f, 0.0f, -std::numeric_limits<float>::infinity()};
    if (kept_) {
        const Plan again = Shifted(*kept_, situation.now - keptAt_);
        Consider(again, situation, snow, ground);
        for (int i = 0; i < VARIATIONS; ++i) {
            Consider(Vary(again), situation, snow, ground);
        }
    }
    for (const Plan& plan : SimplePlans()) {
        Consider(plan, situation, snow, ground);
    }
    for (int i = 0; i < FRESH_PLANS; ++i) {
        Consider(Fresh(), situation, snow, ground);
    }
    if (std::getenv("PLAN_TRACE")) {
        std::fprintf(stderr, "  best:");
        for (int i = 0; i < best_.count; ++i) std::fprintf(stderr, " %d x %.2f", best_.moves[i].input, best_.moves[i].seconds);
        std::fprintf(stderr, " brake %d safe=%d t=%.2f\n", best_.brake, bestOutcome_.safe, bestOutcome_.time);
        if (kept_) {
            const Plan again = Shifted(*kept_, situation.now - keptAt_);
            const Outcome o = Evaluate(again, situation, snow, ground);
            std::fprintf(stderr, "  kept:");
            for (int i = 0; i < again.count; ++i) std::fprintf(stderr, " %d x %.2f", again.moves[i].input, again.moves[i].seconds);
            std::fprintf(stderr, " brake %d safe=%d t=%.2f\n", again.brake, o.safe, o.time);
        }
    }
    kept_ = best_;
    keptAt_ = situation.now;
    return {best_, bestOutcome_.safe, bestOutcome_.time, bestOutcome_.snow};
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

// One to three moves of any side and length: the search does not only refine what it has.
SteeringPlanner::Plan SteeringPlanner::Fresh() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Plan plan{{}, 1 + static_cast<int>(unit(random_) * MOST_MOVES_PER_PLAN) % MOST_MOVES_PER_PLAN,
              unit(random_) < 0.5f ? -1 : 1};
    for (int i = 0; i < plan.count; ++i) {
        plan.moves[i] = {static_cast<int>(unit(random_) * 3.0f) % 3 - 1, 0.1f + 0.9f * unit(random_)};
    }
    return plan;
}

// One or two random changes: another side for a move, a longer or shorter move, a move more or less, or
// the other side to spin out on.
SteeringPlanner::Plan SteeringPlanner::Vary(const Plan& plan) {
    Plan varied = plan;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int changes = unit(random_) < 0.5f ? 1 : 2;
    for (int c = 0; c < changes; ++c) {
        const int at = varied.count > 0 ? static_cast<int>(unit(random_) * static_cast<float>(varied.count)) % varied.count : 0;
        const int otherSide = unit(random_) < 0.5f ? 1 : 2;
        switch (static_cast<int>(unit(random_) * 5.0f)) {
            case 0:
                if (varied.count > 0) {
                    varied.moves[at].input = (varied.moves[at].input + 1 + otherSide) % 3 - 1;
                }
                break;
            case 1:
                if (varied.count > 0) {
                    varied.moves[at].seconds =
                        std::clamp(varied.moves[at].seconds * (0.5f + 1.3f * unit(random_)), STEP, MOST_MOVES);
                }
                break;
            case 2:
                if (varied.count < MOST_MOVES_PER_PLAN) {
                    const int into = static_cast<int>(unit(random_) * static_cast<float>(varied.count + 1)) % (varied.count + 1);
                    std::copy_backward(varied.moves.begin() + into, varied.moves.begin() + varied.count,
                                       varied.moves.begin() + varied.count + 1);
                    varied.moves[into] = {static_cast<int>(unit(random_) * 3.0f) % 3 - 1, 0.1f + 0.8f * unit(random_)};
                    ++varied.count;
                }
                break;
            case 3:
                if (varied.count > 0) {
                    std::copy(varied.moves.begin() + at + 1, varied.moves.begin() + varied.count,
                              varied.moves.begin() + at);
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

SteeringPlanner::Outcome SteeringPlanner::Evaluate(const Plan& plan, const Situation& situation, const SnowMap& snow,
                                                   const GroundMap& ground) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    CarMotionModel::State s = situation.model.Now();
    CarMotionModel::Step(s, situation.model, s.input, situation.latency);
    float t = 0.0f;
    float cleared = 0.0f;
    float doubt = std::numeric_limits<float>::infinity();  // the least room left over the doubt
    float least = std::numeric_limits<float>::infinity();  // the least room at all
    const auto look = [&](float when, float extra) {
        const float slack = Slack(ground, s.position, s.Forward()) - extra;
        doubt = std::min(doubt, slack - LEAST_DOUBT - DOUBT_PER_SECOND * when);
        least = std::min(least, slack);
    };
    for (int m = 0; m < plan.count; ++m) {
        const Move& move = plan.moves[m];
        for (float left = move.seconds; left > 1e-4f && t < MOST_MOVES; left -= STEP) {
            const float dt = std::min(STEP, left);
            CarMotionModel::Step(s, situation.model, move.input, dt);
            t += dt;
            look(t, 0.0f);
            cleared += Swept(snow, s, situation.plough) * (1.0f - 0.1f * t);
        }
    }
    const float terminal = situation.target ? TerminalCost(s, situation.plough, *situation.target) : 0.0f;
    float spun = t + MOST_BRAKE;
    for (float braking = 0.0f; braking < MOST_BRAKE; braking += STEP) {
        CarMotionModel::Step(s, situation.model, plan.brake, STEP);
        const float elapsed = t + braking + STEP;
        look(elapsed, 0.0f);
        // Only the start of the spin-out, every other step: it backs the plan up, the moves do the work.
        if (braking < COUNTED_BRAKE && static_cast<int>(braking / STEP) % 2 == 0) {
            cleared += BRAKE_WEIGHT * Swept(snow, s, situation.plough) * std::max(0.0f, 1.0f - 0.1f * elapsed);
        }
        if (braking >= LEAST_BRAKE && glm::length(s.velocity) < SPINNING) {
            spun = elapsed;
            look(elapsed, SPIN_ROOM);
            break;
        }
        if (least < LOST_FOR_SURE) {
            break;  // no plan is this bad unless all are: how bad is enough
        }
    }
    if (glm::length(s.velocity) >= SPINNING) {
        least = std::min(least, LOST_FOR_SURE);  // never slows down within the look
    }
    if (least < 0.0f) {
        return {false, spun, cleared, UNSAFE + least * 1e3f + cleared * 1e-3f};
    }
    const float worth =
        cleared - TERMINAL_WEIGHT * terminal + (plan.FirstInput() == situation.holding ? KEEP_BONUS : 0.0f);
    // Room short of the doubt costs, and the more the further: a close shave ahead is worth a detour.
    const float score = worth - DOUBT_COST * std::max(0.0f, -doubt);
    return {true, spun, cleared, score};
}

float SteeringPlanner::Swept(const SnowMap& snow, const CarMotionModel::State& s, const Plough& plough) {
    const glm::vec2 at = s.position + s.Forward() * plough.forward;
    float count = 0.0f;
    snow.ForEachCellNear(at, plough.reach + CELL_REACH, [&](int cell, int n) {
        if (n > 0 && stamps_[cell] != stamp_ && glm::distance(snow.Centroid(cell), at) <= plough.reach) {
            stamps_[cell] = stamp_;
            count += static_cast<float>(n);
        }
    });
    return count;
}

float SteeringPlanner::TerminalCost(const CarMotionModel::State& s, const Plough& plough, const glm::vec2& target) {
    const glm::vec2 travel = glm::dot(s.velocity, s.velocity) > 0.01f ? s.velocity : s.Forward();
    return std::max(0.0f, SnowTarget::Cost(s.position + s.Forward() * plough.forward, travel, target) - NEAR_ENOUGH);
}
