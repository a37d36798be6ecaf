#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

// Trails a target after every frame's movement (cameras, shadows), never left of minX.
class FollowTransform : public engine::Behaviour<FollowTransform> {
public:
    engine::Transform* target = nullptr;
    glm::vec3 offset{0.0f};
    bool addStartingZ = true;
    bool addStartingX = true;
    bool dontFollowY = true;
    bool dontFollowZ = false;
    float minX = 0.0f;

    void RemapReferences(const engine::ObjectMap& map) override { target = map.Remap(target); }

protected:
    void Start() override;
    void LateUpdate() override;
};
