#pragma once
#include <cstdint>

#include "platform/render/GlApi.h"

#include "platform/render/GpuResource.h"
#include "platform/render/Texture.h"

namespace engine {

// A texture's pixels on the GPU, uploaded again when the texture's version changes.
class GlTextureObject : public GpuResource {
public:
    explicit GlTextureObject(std::weak_ptr<const void> owner);
    ~GlTextureObject() override;

    // Uploads when needed and binds to the active texture unit.
    void Bind(const Texture& texture);

    // The sampling settings of `texture` on the bound GL texture.
    static void ApplySampling(const Texture& texture);

private:
    GLuint id_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
