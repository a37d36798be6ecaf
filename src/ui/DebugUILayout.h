#pragma once

namespace engine {
class Scene;
}  // namespace engine

class DebugUI;

// The debug menu on a root canvas of its own, switched off (the registry finds it on its root), with its
// item templates, and the small button at the top edge that opens it, which only development runs keep.
class DebugUILayout {
public:
    // Over every other canvas, the adverts included.
    static constexpr int SORTING_ORDER = 2000;

    static DebugUI& Build(engine::Scene& scene);
};
