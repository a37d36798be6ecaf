#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

enum class TrailAlignment {
    View,    // the ribbon turns to face the camera
    Ground,  // the ribbon lies flat and faces up (tyre tracks)
};

// A ribbon behind a moving object: while emitting, a point is dropped whenever the object has moved
// minVertexDistance; each point lives `time` seconds of game time, fading from the start to the end
// colour and width as it ages, and then dies.
class TrailRenderer : public Behaviour<TrailRenderer> {
public:
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;  // game time it was dropped
    };

    float time = 5.0f;
    float startWidth = 0.25f;  // at the newest point
    float endWidth = 0.25f;    // at a point about to die
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    TrailAlignment alignment = TrailAlignment::View;
    std::shared_ptr<Material> material;

    void Clear();
    const std::vector<Point>& points() const { return state_->points; }
    int positionCount() const { return static_cast<int>(state_->points.size()); }

    // The ribbon as seen along `viewForward`, ending at the object's current position while emitting;
    // null when there is nothing to draw. Rebuilt in place, allocation-free once it has grown.
    const Mesh* BuildMesh(const glm::vec3& viewForward);
    // `material`, or an unlit white transparent one without it.
    const Material& drawMaterial() const;

    static const std::vector<TrailRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct State {
        std::vector<Point> points;
        std::vector<glm::vec3> ribbon;  // the points plus the current head, oldest first
        std::vector<float> ages;
        Mesh mesh{"Trail"};
    };

    void DropExpired(double now);
    void CollectRibbon(double now);
    void FillMesh(const glm::vec3& up);

    FreshOnCopy<State> state_;
};

}  // namespace engine
