#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "pickups/PickupContext.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class GrassController;

// An arrow at the edge of the screen that points at the remaining tuft nearest to the car, and fades in
// only when that tuft is far away, so the last bits of snow are not missed. Distances are squared.
class ClosestSnowArrow : public engine::Behaviour<ClosestSnowArrow> {
public:
    static constexpr float NO_SNOW = 3.402823466e+38f;  // the largest float: the last scan found no snow
    static constexpr float SCAN_INTERVAL = 0.5f;
    static constexpr float FADE_SPEED = 2.0f;  // alpha per second
    static constexpr float AIM_SPEED = 5.0f;   // share of the gap to the nearest tuft closed per second
    static constexpr float FADE_RANGE = 200.0f;
    static constexpr float SPECIAL_LEVEL_MIN = 500.0f;

    // Where the arrow sits on the border of the inset screen rectangle, as anchors, and its angle in degrees.
    struct Placement {
        glm::vec2 anchor{0.5f};
        float angle = 0.0f;
    };

    float min = 150.0f;
    float max = 500.0f;
    // Handed by the wiring step: the game around it; the snow field it points into is taken at the start.
    PickupContext context;
    GrassController* grassController = nullptr;
    engine::RectTransform* arrowParent = nullptr;
    engine::Transform* referencePoint = nullptr;
    float closestDistance = 0.0f;
    glm::vec3 closestPosition{0.0f};
    glm::vec3 smoothedClosestPosition{0.0f};
    engine::Image* arrowImage = nullptr;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};
    float aspect = 1.0f;
    float targetAlpha = 0.0f;
    float currentAlpha = 0.0f;
    float timeToCheck = 0.0f;

    // At every stage start: shows or hides the arrow and sets its fade range. The previous stage's scan no
    // longer holds, so the arrow looks for snow again.
    void CheckEnable();
    bool ShouldBeEnabled() const;
    void UpdateMinMax(float newMin);
    bool ShouldShowArrow() const;
    // Finds the remaining tuft nearest to the car.
    void CheckSnow();

    // The placement for a direction on screen (pixels from the centre); none for a zero direction.
    static bool PlaceOnBorder(const glm::vec2& fromCentre, float aspect, Placement& out);

    // Anchor, angle, alpha and the scan's result for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FindParts();
    bool TakeReferencePoint();
    void Place();
    void Fade();

    Placement placement_;
};
