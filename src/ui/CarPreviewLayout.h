#pragma once
#include "ui/UIFactory.h"

namespace engine {
class GameObject;
}  // namespace engine

class CarPreview;

// A car preview element in the game's look: the models are drawn in its child "View", which fills it.
class CarPreviewLayout {
public:
    static inline const glm::vec4 LockedColor{0.16f, 0.25f, 0.42f, 1.0f};
    static inline const glm::vec4 UnlockVeil{0.86f, 0.95f, 1.0f, 1.0f};
    static inline const glm::vec4 LockedPodium{0.27f, 0.36f, 0.52f, 1.0f};
    static inline const glm::vec4 UnlockedPodium{0.36f, 0.62f, 0.95f, 1.0f};

    static CarPreview& Build(engine::GameObject& parent, const std::string& name, const UIPlace& place);
};
