#pragma once
#include <string>

#include "platform/render/GlApi.h"

#include "platform/render/GpuResource.h"
#include "platform/render/RenderTarget.h"

namespace engine {

// A render target on the GPU: a colour texture with a 24-bit depth buffer. A multisampled target draws
// into multisampled buffers and is resolved into the texture when a pass ends.
class GlFramebuffer : public GpuResource {
public:
    GlFramebuffer(std::weak_ptr<const void> owner, const RenderTarget& target);
    ~GlFramebuffer() override;

    // False with the reason when the driver refused the buffers.
    bool complete(std::string& error) const;
    GLuint drawFramebuffer() const { return msaaFramebuffer_ ? msaaFramebuffer_ : framebuffer_; }
    GLuint readFramebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }
    void Resolve() const;

private:
    void CreateMultisampled(int samples);

    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint msaaFramebuffer_ = 0;
    GLuint msaaColor_ = 0;
    GLuint msaaDepth_ = 0;
    GLenum status_ = GL_FRAMEBUFFER_COMPLETE;
};

}  // namespace engine
