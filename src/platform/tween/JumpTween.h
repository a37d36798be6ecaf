#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace engine {

// Moves a 3-vector to an end value while hopping: `jumps` arcs along +Y, each `height` high at its top.
// The easing drives the whole move, so an out-bounce lands and bounces at the end.
class JumpTween final : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTween(Getter getter, Setter setter, const glm::vec3& end, float height, int jumps, float duration);

private:
    void Startup() override { start_ = getter_(); }
    void Render(double progress, bool runCallbacks) override;

    Getter getter_;
    Setter setter_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
    float height_;
    int jumps_;
};

}  // namespace engine
