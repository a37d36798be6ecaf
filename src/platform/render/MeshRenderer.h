#pragma once
#include <memory>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

// Draws a mesh with a material at its object's transform, on its object's layer.
//
// sharedMaterial() is the material as assigned, possibly shared by many renderers. material() gives this
// renderer its own copy the first time it is called and from then on that copy is the renderer's material
// (sharedMaterial() returns it too), so changing it touches no other renderer. A copied renderer
// (instantiation) starts out sharing whatever material the original had, and makes its own copy when asked.
class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(const MeshRenderer& other);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& material();

    int layer() const;
    // The mesh's bounds in world space (empty at the object's position without a mesh).
    Bounds bounds() const;

    static const std::vector<MeshRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
