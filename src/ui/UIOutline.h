#pragma once
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A thin rounded edge over a button, its child "Outline", which screens recolour with the button's state.
class UIOutline {
public:
    static engine::Image& Add(engine::GameObject& button, const glm::vec4& color);
};
