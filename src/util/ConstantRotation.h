#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

// Spins a transform about its own axes at a fixed rate.
class ConstantRotation : public engine::Behaviour<ConstantRotation> {
public:
    engine::Transform* target = nullptr;  // unset means this object
    glm::vec3 rotation{0.0f};             // degrees per second

    void RemapReferences(const engine::ObjectMap& map) override { target = map.Remap(target); }

protected:
    void Update() override;
};
