/*
 * Surveys the camera's view on a grid and answers how wide a circle the car can drive near a tuft.
 * The constructor splits the grid points into those where the car fits and those that are blocked,
 * and gives each fitting point its distance to the nearest blocked one as a radius. Least asks At
 * for every tuft, and At searches the places in the order the constructor leaves them. The solids
 * are read only during construction.
 */
#include "StageRoom.h"

#include <algorithm>
#include <cmath>

#include "StageGeometryCheck.h"

namespace {

constexpr float kJustUnderTop = -0.05f;  // the ground's top is at height 0

}  // namespace

StageRoom::StageRoom(const std::vector<Solid>& ground, const std::vector<Solid>& obstacles) {
    const glm::vec2 view = StageGeometryCheck::kView;
    // The extra one counts both edges: 30 m in half-metre steps makes 61 columns, and 44 m makes
    // 89 rows.
    const int columns = static_cast<int>(std::round(2.0f * view.x / kCell)) + 1;
    const int rows = static_cast<int>(std::round(2.0f * view.y / kCell)) + 1;
    std::vector<glm::vec2> fits, blocked;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const glm::vec2 at(-view.x + kCell * static_cast<float>(c), -view.y + kCell * static_cast<float>(r));
            (Fits(at, ground, obstacles) ? fits : blocked).push_back(at);
        }
    }
    // The view's border is a wall too: nothing beyond it is surveyed.
    for (int c = -1; c <= columns; ++c) {
        // Running from -1 to columns also covers the four corners, which the loop over the rows
        // leaves out.
        const float x = -view.x + kCell * static_cast<float>(c);
        blocked.emplace_back(x, -view.y - kCell);
        blocked.emplace_back(x, view.y + kCell);
    }
    for (int r = 0; r < rows; ++r) {
        const float z = -view.y + kCell * static_cast<float>(r);
        blocked.emplace_back(-view.x - kCell, z);
        blocked.emplace_back(view.x + kCell, z);
    }
    places_.reserve(fits.size());
    for (const glm::vec2& at : fits) {
        // The border keeps blocked from being empty, so this start value is always replaced. A
        // point right beside a wall gets 0.5 - 0.25 = 0.25 m.
        float nearest = 1e9f;
        for (const glm::vec2& wall : blocked) {
            nearest = std::min(nearest, glm::length(wall - at));
        }
        // Half a cell of the wall's distance is the grid's own uncertainty.
        places_.push_back({at, std::max(0.0f, nearest - 0.5f * kCell)});
    }
    // At returns the first match, so it depends on this order.
    std::sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) { return a.radius > b.radius; });
}

bool StageRoom::Fits(const glm::vec2& at, const std::vector<Solid>& ground, const std::vector<Solid>& obstacles) const {
    for (int i = -1; i < 8; ++i) {
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        const glm::vec2 probe = at + (i < 0 ? glm::vec2(0.0f) : kCarHalfWidth * glm::vec2(std::cos(angle), std::sin(angle)));
        const glm::vec3 underTop(probe.x, kJustUnderTop, probe.y);
        if (std::none_of(ground.begin(), ground.end(), [&](const Solid& s) { return s.Contains(underTop); })) {
            return false;
        }
    }
    const glm::vec3 point(at.x, 0.0f, at.y);
    return std::all_of(obstacles.begin(), obstacles.end(),
                       [&](const Solid& s) { return s.GroundDistance(point) >= kCarHalfWidth; });
}

float StageRoom::At(const glm::vec2& tuft) const {
    // The widest circle first: the first that passes close enough to the tuft is the answer.
    for (const Place& place : places_) {
        // A circle of radius 3 reaches tufts up to 3.7 m from its centre; one at 3.6 m gets a room
        // of 6 m.
        if (glm::length(place.centre - tuft) <= place.radius + kPloughReach) {
            return 2.0f * place.radius;
        }
    }
    return 0.0f;
}

StageRoom::Narrowest StageRoom::Least(const std::vector<glm::vec2>& tufts) const {
    // The view's width of 30 m is also the upper limit of the result. Among equal rooms the first
    // tuft is kept.
    Narrowest least{2.0f * StageGeometryCheck::kView.x, glm::vec2(0.0f)};
    for (const glm::vec2& tuft : tufts) {
        const float room = At(tuft);
        if (room < least.room) {
            least = {room, tuft};
        }
    }
    return least;
}
