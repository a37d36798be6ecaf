#pragma once
#include <string>

#include "ui/UIFactory.h"

namespace engine {
class GameObject;
}  // namespace engine

class ProgressBar;

// The stage-marker row every level screen shows: pills on a dark track, with the stage fill below.
class ProgressBarLayout {
public:
    static constexpr float WIDTH = 760.0f;
    static constexpr float HEIGHT = 110.0f;

    // The bar centred on `position` from `anchor` of `parent`.
    static ProgressBar& Build(engine::GameObject& parent, const std::string& name, const glm::vec2& anchor,
                              const glm::vec2& position);
};
