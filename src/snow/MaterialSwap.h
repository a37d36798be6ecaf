#pragma once
#include <memory>

namespace engine {
class Material;
}  // namespace engine

// One replacement of a material swap set: renderers sharing `original` get `swap` instead.
struct MaterialSwap {
    std::shared_ptr<engine::Material> original;
    std::shared_ptr<engine::Material> swap;
};
