/*
 * Keeps a mesh's arrays in GPU buffers and records their layout in a vertex array. Bind makes that
 * vertex array current and uploads only when the mesh's version differs from the stored one.
 * SetMissingAttributes then supplies constants for the arrays the mesh lacks. Model matrices and
 * instance colours use slots of the same vertex array, but their data pointers are set elsewhere
 * for each draw.
 */
#include "platform/render/GlMeshBuffers.h"

#include "platform/render/GlContext.h"
#include "platform/render/StandardShader.h"

namespace engine {
namespace {

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

// Puts one array into the vertex buffer at `offset` and points the attribute at it; an empty array
// switches the attribute off. Returns the offset after it.
template <typename T>
GLsizeiptr PlaceArray(GLuint location, const std::vector<T>& data, GLsizeiptr offset) {
    // Disabled, the attribute reads the constant from SetMissingAttributes instead of an array
    // that an earlier upload left behind.
    if (data.empty()) {
        glDisableVertexAttribArray(location);
        return offset;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, Bytes(data), data.data());
    glEnableVertexAttribArray(location);
    // The component count comes from the element size: 12 bytes make 3 floats. Stride 0 means
    // tightly packed, and the pointer refers to the buffer now bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(location, static_cast<GLint>(sizeof(T) / sizeof(float)), GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(offset));
    return offset + Bytes(data);
}

}  // namespace

GlMeshBuffers::GlMeshBuffers(std::weak_ptr<const void> owner) : GpuResource(std::move(owner)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    // The model matrix and instance colour come from the instance stream, one step per instance.
    for (GLuint i = 0; i < 4; ++i) {
        // A mat4 attribute takes four consecutive locations, one for each column.
        glEnableVertexAttribArray(StandardShader::kModel + i);
        glVertexAttribDivisor(StandardShader::kModel + i, 1);
    }
    glVertexAttribDivisor(StandardShader::kInstanceColor, 1);
}

GlMeshBuffers::~GlMeshBuffers() {
    // Deleting names after the owner is gone could hit objects of another context that reuse the
    // same numbers.
    if (ownerAlive() && GlContext::IsCurrent()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertices_);
        glDeleteBuffers(1, &indices_);
    }
}

void GlMeshBuffers::Bind(const Mesh& mesh) {
    // Bound before a possible upload, since Upload's attribute pointers and index buffer binding
    // are recorded in the current vertex array.
    glBindVertexArray(vao_);
    if (version_ != mesh.version()) {
        Upload(mesh);
    }
}

void GlMeshBuffers::Upload(const Mesh& mesh) {
    version_ = mesh.version();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Sizes the buffer for all four arrays without data; PlaceArray then fills them one after
    // another. With 48 bytes of vertices, the normals start at byte 48.
    glBufferData(GL_ARRAY_BUFFER,
                 Bytes(mesh.vertices()) + Bytes(mesh.normals()) + Bytes(mesh.uvs()) + Bytes(mesh.colors()), nullptr,
                 GL_DYNAMIC_DRAW);
    GLsizeiptr offset = PlaceArray(StandardShader::kPosition, mesh.vertices(), 0);
    offset = PlaceArray(StandardShader::kNormal, mesh.normals(), offset);
    offset = PlaceArray(StandardShader::kUV, mesh.uvs(), offset);
    PlaceArray(StandardShader::kColor, mesh.colors(), offset);
    hasNormals_ = !mesh.normals().empty();
    hasUVs_ = !mesh.uvs().empty();
    hasColors_ = !mesh.colors().empty();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // recorded in the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.indices()), mesh.indices().data(), GL_DYNAMIC_DRAW);
    indexCount_ = static_cast<GLsizei>(mesh.indices().size());
}

void GlMeshBuffers::SetMissingAttributes() const {
    // These constants belong to the context and not to the vertex array, so another mesh's draw
    // may have changed them. The defaults are an upward normal, zero UVs and white.
    if (!hasNormals_) {
        glVertexAttrib4f(StandardShader::kNormal, 0.0f, 1.0f, 0.0f, 0.0f);
    }
    if (!hasUVs_) {
        glVertexAttrib4f(StandardShader::kUV, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (!hasColors_) {
        glVertexAttrib4f(StandardShader::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

}  // namespace engine
