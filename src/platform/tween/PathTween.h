#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace engine {

// Moves a 3-vector through offsets from its start value, evenly spaced in time, straight between them.
// Shakes and punches are such paths: their first and last offsets are zero, so they end where they began.
class PathTween final : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> offsets, float duration);

private:
    void Startup() override { start_ = getter_(); }
    void Render(double progress, bool runCallbacks) override;

    Getter getter_;
    Setter setter_;
    std::vector<glm::vec3> offsets_;
    glm::vec3 start_{0.0f};
};

}  // namespace engine
