#pragma once
#include <cstdint>

#include "platform/render/GlApi.h"

#include "platform/render/GpuResource.h"
#include "platform/render/Mesh.h"

namespace engine {

// A mesh on the GPU: one vertex buffer holding each attribute's array in turn, an index buffer and the
// vertex array that binds them. Re-uploaded in place when the mesh's version changes.
class GlMeshBuffers : public GpuResource {
public:
    explicit GlMeshBuffers(std::weak_ptr<const void> owner);
    ~GlMeshBuffers() override;

    // Uploads when the mesh changed since the last upload; binds the vertex array.
    void Bind(const Mesh& mesh);
    // Gives the attributes the mesh does not have their fixed values (call after Bind, before drawing).
    void SetMissingAttributes() const;
    GLsizei indexCount() const { return indexCount_; }

private:
    void Upload(const Mesh& mesh);

    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
    std::uint64_t version_ = 0;
    bool hasNormals_ = false;
    bool hasUVs_ = false;
    bool hasColors_ = false;
};

}  // namespace engine
