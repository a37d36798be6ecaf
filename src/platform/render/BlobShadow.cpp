/*
 * Builds a child object that draws a soft disc, and on each LateUpdate lays it on the ground below
 * its parent. The opacity is kept in the renderer's material and not in the shadow itself, so
 * SetAlpha and alpha both go through the MeshRenderer on the same object.
 */
#include "platform/render/BlobShadow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace engine {

BlobShadow& BlobShadow::Create(GameObject& parent, float size, float alpha) {
    GameObject& object = parent.CreateChild(kObjectName);
    object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.transform().SetLocalScale(glm::vec3(size, 1.0f, size));
    // Added before the shadow, so that Awake finds a renderer and SetAlpha has a material to
    // change.
    object.AddComponent<MeshRenderer>(SharedMesh(), SharedMaterial());
    BlobShadow& shadow = object.AddComponent<BlobShadow>();
    shadow.SetAlpha(alpha);
    return shadow;
}

const std::shared_ptr<Mesh>& BlobShadow::SharedMesh() {
    static const std::shared_ptr<Mesh> mesh = MeshFactory::Plane(1.0f, 1.0f);
    return mesh;
}

const std::shared_ptr<Material>& BlobShadow::SharedMaterial() {
    // The lambda runs once, on the first call; later calls return the same material.
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("BlobShadow", glm::vec4(0.0f, 0.0f, 0.05f, 0.45f), RenderMode::Transparent);
        m->SetMainTexture(Texture::SoftDisc());
        m->lit = false;
        m->enableInstancing = true;
        return m;
    }();
    return material;
}

void BlobShadow::SetAlpha(float alpha) {
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) {
        // Uses material() and not sharedMaterial(), so the new opacity stays with this shadow's
        // own instance.
        const auto& material = renderer->material();
        glm::vec4 color = material->color();
        color.a = alpha;
        material->SetColor(color);
    }
}

// Reads as 0 when there is no renderer or it has no material.
float BlobShadow::alpha() const {
    const auto* renderer = gameObject().GetComponent<MeshRenderer>();
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color().a : 0.0f;
}

void BlobShadow::Awake() {
    if (!gameObject().GetComponent<MeshRenderer>()) {
        gameObject().AddComponent<MeshRenderer>(SharedMesh(), SharedMaterial());
    }
}

void BlobShadow::LateUpdate() {
    if (!stickToGround) {
        return;
    }
    Transform* parent = transform().parent();
    const glm::vec3 anchor = parent ? parent->position() : transform().position();
    // Only x and z follow the parent, so the disc stays down when the parent rises: a parent at
    // (2, 5, 3) puts it at (2, 0.02, 3) with the default height.
    transform().SetPosition({anchor.x, groundHeight, anchor.z});
    const glm::vec3 forward = parent ? parent->forward() : transform().forward();
    // Leaving out forward.y keeps the heading and drops any tilt, so the disc stays flat. A
    // forward of (1, 0, 0) gives atan2(1, 0), a quarter turn about the y axis.
    const float yaw = std::atan2(forward.x, forward.z);
    transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
