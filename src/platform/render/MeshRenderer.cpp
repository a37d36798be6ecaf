/*
 * Keeps a renderer listed for All() only between OnEnable and OnDisable, and swaps its shared
 * material for a private clone on demand.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/EnabledRegistry.h"
#include "platform/scene/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

// ownsMaterial_ is left at its default of false, so the new renderer clones before its first edit
// through material().
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour<MeshRenderer>(other), mesh_(other.mesh_), material_(other.material_) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (!ownsMaterial_) {
        // With no material assigned, a default one is created, so callers never get null.
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return material_;
}

int MeshRenderer::layer() const { return gameObject().layer(); }

Bounds MeshRenderer::bounds() const {
    const glm::mat4 world = transform().localToWorldMatrix();
    // Column 3 of the world matrix is the object's position.
    return mesh_ ? mesh_->bounds().Transformed(world) : Bounds{glm::vec3(world[3]), glm::vec3(0.0f)};
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return EnabledRegistry<MeshRenderer>::All(); }

void MeshRenderer::OnEnable() { EnabledRegistry<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { EnabledRegistry<MeshRenderer>::Remove(this); }

}  // namespace engine
