#pragma once

namespace engine {
class Scene;
}  // namespace engine

class AdvertPlaceholder;

// The advert card on a canvas of its own above every other, hidden until an advert comes.
class AdvertPlaceholderLayout {
public:
    static constexpr int SORTING_ORDER = 1000;

    static AdvertPlaceholder& Build(engine::Scene& scene);
};
