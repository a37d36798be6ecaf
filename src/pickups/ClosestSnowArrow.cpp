/*
 * Guides the player to leftover snow. While the car moves, Update scans the field every
 * SCAN_INTERVAL seconds for the nearest remaining tuft; LateUpdate glides an aim point towards
 * that tuft, projects it to the screen, pins the arrow to the border and fades it. closestDistance
 * joins the two halves: the scan writes it and the fade reads it. Once it holds NO_SNOW, scanning
 * stops until CheckEnable resets it at a stage start.
 */
#include "pickups/ClosestSnowArrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "persistence/VessaConfigAccess.h"
#include "pickups/PickupContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "snow/GrassController.h"
#include "vehicle/Car.h"

namespace {

// The inset rectangle the arrow runs along, as fractions of the screen.
constexpr glm::vec2 BORDER_MIN{0.075f, 0.15f};
// Together with BORDER_MIN this spans 0.075 to 0.925 across and 0.15 to 0.85 upwards, centred on
// 0.5.
constexpr glm::vec2 BORDER_SIZE{0.85f, 0.7f};

}  // namespace

void ClosestSnowArrow::Start() { FindParts(); }

void ClosestSnowArrow::FindParts() {
    grassController = context.snowField;
    if (transform().childCount() > 0) {
        engine::GameObject& holder = transform().GetChild(0)->gameObject();
        arrowParent = holder.GetComponent<engine::RectTransform>();
        arrowImage = holder.GetComponentInChildren<engine::Image>(true);
    }
    if (arrowImage) {
        // Keeps the image's own tint but starts at zero alpha; Fade supplies the alpha from then
        // on.
        color = glm::vec4(glm::vec3(arrowImage->color), 0.0f);
    }
    const engine::Camera* camera = engine::Camera::main();
    aspect = camera ? camera->aspect() : 1.0f;
}

void ClosestSnowArrow::CheckEnable() {
    const bool special = context.IsSpecialLevel();
    gameObject().SetActive(ShouldBeEnabled());
    UpdateMinMax(special ? SPECIAL_LEVEL_MIN : VessaConfigAccess::GetClosestSnowArrowDistance());
    // A scan that found no snow belongs to the stage before; left standing it would stop every later scan.
    if (closestDistance == NO_SNOW) {
        // Zero lies below the fade range, so the arrow stays hidden until the next scan: with min
        // 500, (0 - 500) / 200 clamps to 0.
        closestDistance = 0.0f;
    }
}

bool ClosestSnowArrow::ShouldBeEnabled() const {
    return VessaConfigAccess::GetClosestSnowArrow() || context.IsSpecialLevel();
}

void ClosestSnowArrow::UpdateMinMax(float newMin) {
    min = newMin;
    // Deriving max from min keeps the divisor in Fade at FADE_RANGE. With min 500, max is 700, and
    // a squared distance of 600 gives half alpha.
    max = newMin + FADE_RANGE;
}

bool ClosestSnowArrow::ShouldShowArrow() const {
    if (closestDistance == NO_SNOW) {
        return false;
    }
    const Car* car = context.CurrentCar();
    return car && car->IsMoving();
}

// The car may have been replaced since the last look, so it is asked for every time.
bool ClosestSnowArrow::TakeReferencePoint() {
    Car* car = context.CurrentCar();
    referencePoint = car ? &car->transform() : nullptr;
    return referencePoint != nullptr;
}

void ClosestSnowArrow::Update() {
    if (!ShouldShowArrow()) {
        return;
    }
    timeToCheck += engine::Time::deltaTime();
    if (timeToCheck >= SCAN_INTERVAL) {
        // Subtracting keeps the overshoot: a timer at 0.52 restarts at 0.02, so the scans hold
        // their average pace.
        timeToCheck -= SCAN_INTERVAL;
        CheckSnow();
    }
}

void ClosestSnowArrow::CheckSnow() {
    if (!TakeReferencePoint() || !grassController) {
        return;
    }
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    grassController->GetMatricesAndRemovedIndices(matrices, removed);
    // Starting from the largest float lets the first remaining tuft win; if none remains, the
    // value stays NO_SNOW and ShouldShowArrow turns false.
    closestDistance = NO_SNOW;
    closestPosition = glm::vec3(0.0f);
    const glm::vec3 car = referencePoint->position();
    for (std::size_t i = 0; i < matrices->size(); ++i) {
        // The two lists run in parallel: entry i of removed belongs to matrix i.
        if ((*removed)[i]) {
            continue;
        }
        // The fourth column of a glm transform matrix holds its translation.
        const glm::vec3 tuft((*matrices)[i][3]);
        const glm::vec3 d = tuft - car;
        const float sqrDistance = glm::dot(d, d);
        if (sqrDistance <= closestDistance) {
            closestDistance = sqrDistance;
            closestPosition = tuft;
        }
    }
}

void ClosestSnowArrow::LateUpdate() {
    if (!TakeReferencePoint()) {
        return;
    }
    Place();
    Fade();
}

void ClosestSnowArrow::Place() {
    const glm::vec3 gap = closestPosition - smoothedClosestPosition;
    const float gapLength = glm::length(gap);
    if (gapLength > 0.0f) {
        // The cap stops a long frame from overshooting: 0.1 s closes half the gap, and anything
        // from 0.2 s up lands exactly on the tuft.
        const float step = std::min(gapLength, gapLength * engine::Time::deltaTime() * AIM_SPEED);
        smoothedClosestPosition += gap * (step / gapLength);
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(smoothedClosestPosition);
    const glm::ivec2 size = camera->pixelSize();
    const glm::vec2 fromCentre(screen.x - static_cast<float>(size.x / 2), screen.y - static_cast<float>(size.y / 2));
    // With no usable direction the arrow keeps its last anchor and angle.
    if (!PlaceOnBorder(fromCentre, aspect, placement_) || !arrowParent) {
        return;
    }
    arrowParent->anchorMin = placement_.anchor;
    arrowParent->anchorMax = placement_.anchor;
    arrowParent->transform().SetLocalRotation(engine::Euler::ToQuat({0.0f, 0.0f, placement_.angle}));
}

bool ClosestSnowArrow::PlaceOnBorder(const glm::vec2& fromCentre, float aspect, Placement& out) {
    if (fromCentre.x == 0.0f && fromCentre.y == 0.0f) {
        return false;
    }
    const glm::vec2 n = glm::normalize(fromCentre);
    // Scaling y by the aspect turns a pixel direction into screen proportions; the angle below
    // uses the unscaled direction, because the rotation is seen in pixels.
    const glm::vec2 s(n.x, n.y * aspect);
    const float k = std::max(std::abs(s.x), std::abs(s.y));
    // Dividing by the larger component pushes the direction onto the edge of a square from -1 to
    // 1, which is then mapped to the inset rectangle. Straight right gives anchor (0.925, 0.5) and
    // angle 0; straight up gives (0.5, 0.85) and 90.
    out.anchor = BORDER_MIN + (s / k + 1.0f) * 0.5f * BORDER_SIZE;
    out.angle = glm::degrees(std::atan2(n.y, n.x));
    return true;
}

void ClosestSnowArrow::Fade() {
    targetAlpha = ShouldShowArrow() ? std::clamp((closestDistance - min) / (max - min), 0.0f, 1.0f) : 0.0f;
    const float step = FADE_SPEED * engine::Time::deltaTime();
    // Moves by at most one step and lands exactly on the target, so the alpha does not flicker
    // around it; a full fade takes half a second.
    currentAlpha += std::clamp(targetAlpha - currentAlpha, -step, step);
    if (arrowImage) {
        arrowImage->color = glm::vec4(glm::vec3(color), currentAlpha);
    }
}

// The distance is null when the last scan found no snow, and the anchor and angle are those of the
// last successful placement.
nlohmann::json ClosestSnowArrow::StateJson() const {
    return {{"active", gameObject().activeInHierarchy()},
            {"anchor", {placement_.anchor.x, placement_.anchor.y}},
            {"angle", placement_.angle},
            {"alpha", currentAlpha},
            {"targetAlpha", targetAlpha},
            {"closestDistance", closestDistance == NO_SNOW ? nlohmann::json(nullptr) : nlohmann::json(closestDistance)},
            {"closestPosition", {closestPosition.x, closestPosition.y, closestPosition.z}},
            {"min", min},
            {"max", max}};
}
