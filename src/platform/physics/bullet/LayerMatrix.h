#pragma once
#include <array>

#include "platform/scene/Layers.h"

namespace engine {

// Which layers collide with which (symmetric).
class LayerMatrix {
public:
    // Everything collides, except that the snow marker layers collide with nothing.
    LayerMatrix();

    static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

    void SetIgnored(int a, int b, bool ignored);
    bool Ignored(int a, int b) const;
    // Whether any layer of the first set collides with any of the second.
    bool Collide(unsigned layersA, unsigned layersB) const;

private:
    std::array<unsigned, Layers::kCount> collidesWith_{};
};

}  // namespace engine
