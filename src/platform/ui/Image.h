#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// A UI image: a colour and, for filled images such as progress bars, how much of it shows.
class Image : public Behaviour<Image> {
public:
    glm::vec4 color{1.0f};
    bool filled = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
