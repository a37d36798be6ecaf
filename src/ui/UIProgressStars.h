#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

struct CarUnlock;

namespace engine {
class GameObject;
class Sprite;
class Text;
}  // namespace engine

// A car's upgrade tier as a row of stars, filled up to the tier, with the tier named beside it.
class UIProgressStars : public engine::Behaviour<UIProgressStars> {
public:
    engine::GameObject* starTarget = nullptr;
    std::shared_ptr<engine::Sprite> starFilled;
    std::shared_ptr<engine::Sprite> starEmpty;
    glm::vec4 starColor{1.0f};
    engine::Text* levelLabel = nullptr;

    // Reads the record's `tier` and `maxTier`.
    void SetCar(const CarUnlock& data);

    // "LEVEL 2", or "MAX LEVEL" at the top tier.
    static std::string TierText(const CarUnlock& data);

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    void AddStar(bool filled, float size);
};
