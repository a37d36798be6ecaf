#include "bot/SnowTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/GroundMap.h"
#include "bot/SnowMap.h"

float SnowTarget::Cost(const glm::vec2& position, const glm::vec2& travel, const glm::vec2& point) {
    const glm::vec2 to = point - position;
    const float distance = glm::length(to);
    const float speed = glm::length(travel);
    if (distance < 1e-4f || speed < 1e-4f) {
        return distance;
    }
    const float cosine = std::clamp(glm::dot(to, travel) / (distance * speed), -1.0f, 1.0f);
    // A slow car turns on the spot: only a fast one pays for turning.
    return distance + TURN_COST * std::min(1.0f, speed / FAST) * std::acos(cosine);
}

// The weight of the snow around the cell per metre of way to it: a patch is worth more than a tuft amid
// snow as near, and a tuft about to be left alone more than either.
float SnowTarget::Value(const SnowMap& snow, int cell, float cost) {
    float patch = 0.0f;
    snow.ForEachCellNear(snow.Centre(cell), PATCH_RADIUS, [&](int near, int) { patch += snow.Weight(near); });
    return patch / (cost + COST_OFFSET);
}

void SnowTarget::Reset() {
    cell_ = -1;
    remaining_ = -1;
    nearFor_ = 0.0f;
    stallCell_ = -1;
    leftUntil_.clear();
}

bool SnowTarget::Worth(const SnowMap& snow, const GroundMap& ground, int cell, float now) const {
    if (snow.Count(cell) <= 0 || leftUntil_[cell] > now) {
        return false;
    }
    return !ground.Surveyed() || ground.FreeDistance(snow.Centre(cell)) <= OUT_OF_REACH;
}

void SnowTarget::LeavePatch(const SnowMap& snow, float now) {
    snow.ForEachCellNear(snow.Centre(cell_), LEAVE_RADIUS, [&](int cell, int) { leftUntil_[cell] = now + LEAVE_FOR; });
}

// Time near the target without a tuft cleared adds up; when it is too much, the patch is left alone.
void SnowTarget::Watch(const SnowMap& snow, const glm::vec2& position, float now) {
    const float elapsed = now - lastPick_;
    lastPick_ = now;
    if (snow.Remaining() != remaining_ || elapsed < 0.0f) {
        remaining_ = snow.Remaining();
        nearFor_ = 0.0f;
        return;
    }
    if (cell_ < 0 || glm::distance(position, snow.Centre(cell_)) > NEAR) {
        return;
    }
    nearFor_ += elapsed;
    if (nearFor_ > GIVE_UP) {
        LeavePatch(snow, now);  // no way in found: try the others first
        nearFor_ = 0.0f;
    }
}

// A target whose patch keeps all its snow for too long is left alone, however far the car is from it.
void SnowTarget::WatchStall(const SnowMap& snow, float now) {
    const int patch = cell_ >= 0 ? snow.SnowAround(snow.Centre(cell_), PATCH_RADIUS) : 0;
    if (cell_ != stallCell_ || patch != stallSnow_ || now < stallSince_) {
        stallCell_ = cell_;
        stallSnow_ = patch;
        stallSince_ = now;
        return;
    }
    if (cell_ >= 0 && now - stallSince_ > STALL) {
        LeavePatch(snow, now);
        stallCell_ = -1;
    }
}

int SnowTarget::Best(const SnowMap& snow, const GroundMap& ground, const glm::vec2& position, const glm::vec2& travel,
                     float now, bool evenLeftAlone) const {
    int best = -1;
    float bestValue = 0.0f;
    snow.ForEachWithSnow([&](int cell, const glm::vec2& centre, int) {
        // Seen from the end of time, nothing is left alone any more.
        if (!Worth(snow, ground, cell, evenLeftAlone ? std::numeric_limits<float>::infinity() : now)) {
            return;
        }
        const float value = Value(snow, cell, Cost(position, travel, centre));
        if (value > bestValue) {
            bestValue = value;
            best = cell;
        }
    });
    return best;
}

std::optional<glm::vec2> SnowTarget::Pick(const SnowMap& snow, const GroundMap& ground, const glm::vec2& position,
                                          const glm::vec2& travel, float now) {
    const std::size_t cells = static_cast<std::size_t>(snow.columns()) * snow.rows();
    if (leftUntil_.size() != cells) {
        leftUntil_.assign(cells, -std::numeric_limits<float>::infinity());
        cell_ = -1;
    }
    Watch(snow, position, now);
    WatchStall(snow, now);
    int best = Best(snow, ground, position, travel, now, false);
    if (best < 0) {
        best = Best(snow, ground, position, travel, now, true);
    }
    const bool keep = cell_ >= 0 && best >= 0 && Worth(snow, ground, cell_, now) &&
                      KEEP * Value(snow, best, Cost(position, travel, snow.Centre(best))) <=
                          Value(snow, cell_, Cost(position, travel, snow.Centre(cell_)));
    cell_ = keep ? cell_ : best;
    if (cell_ < 0) {
        return std::nullopt;
    }
    return snow.Centroid(cell_);
}
