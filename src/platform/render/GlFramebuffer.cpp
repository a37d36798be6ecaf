/*
 * Builds the GPU buffers behind a render target and copies multisampled drawing into a texture
 * that can be sampled or read. With one sample, drawing goes straight to the framebuffer that
 * holds the texture; with more, it goes to a second framebuffer, and Resolve carries the colour
 * over. The constructor stores the completeness status, which complete() later turns into an error
 * text.
 */
#include "platform/render/GlFramebuffer.h"

#include <algorithm>

#include "platform/render/GlContext.h"

namespace engine {
namespace {

// Attaches the new buffer to whichever framebuffer is bound, so the caller binds its own first.
// Samples of 0 give ordinary single-sample storage.
GLuint DepthBuffer(int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, id);
    return id;
}

}  // namespace

GlFramebuffer::GlFramebuffer(std::weak_ptr<const void> owner, const RenderTarget& target)
    : GpuResource(std::move(owner)), width_(target.width()), height_(target.height()) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Null data reserves storage without filling it. There is only level 0, so the minifying
    // filter below must be one without mipmaps, or the texture would be incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (target.samples() > 1) {
        // The texture's framebuffer gets no depth buffer in this case: it only receives resolved
        // colour, and depth testing happens in the multisampled one.
        CreateMultisampled(target.samples());
    } else {
        depth_ = DepthBuffer(width_, height_, 0);
        status_ = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    }
    // A fresh target reads back as black, not as whatever the memory held.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Resolve();
}

void GlFramebuffer::CreateMultisampled(int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more samples than the driver has is an error, so the request is cut down: 8 with
    // a limit of 4 gives 4.
    const int n = std::clamp(samples, 1, std::max(1, most));
    glGenFramebuffers(1, &msaaFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    msaaDepth_ = DepthBuffer(width_, height_, n);
    // Checks the multisampled framebuffer, as that is the one bound here.
    status_ = glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

GlFramebuffer::~GlFramebuffer() {
    if (!ownerAlive() && GlContext::IsCurrent()) {
        return;
    }
    const GLuint framebuffers[] = {framebuffer_, msaaFramebuffer_};
    const GLuint renderbuffers[] = {depth_, msaaColor_, msaaDepth_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &color_);
}

bool GlFramebuffer::complete(std::string& error) const {
    if (status_ != GL_FRAMEBUFFER_COMPLETE) {
        error = "render: a " + std::to_string(width_) + "x" + std::to_string(height_) +
                " render target is incomplete (GL status " + std::to_string(status_) + ")";
        return false;
    }
    return true;
}

void GlFramebuffer::Resolve() const {
    // Without a multisampled framebuffer the drawing is already in the texture.
    if (!msaaFramebuffer_) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Source and destination rectangles must match in a multisample resolve, so there is no
    // scaling. Only colour is copied. The read and draw bindings stay changed afterwards.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
